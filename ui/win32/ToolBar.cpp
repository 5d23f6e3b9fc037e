// See ToolBar.h; also TMainForm's language buttons (FormView).
#include "ToolBar.h"

#include <array>
#include <string>

#include "ControlIds.h"
#include "FormMetrics.h"
#include "FormTexts.h"
#include "MainFrm.h"
#include "ToolBarButtons.h"
#include "WideText.h"

namespace lexivane::win32 {
namespace {

// The language buttons' hints (FormTexts.h) by place in the toolbar.
const std::array<std::u16string, ToolBarButtons.size()>& Hints() {
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid. A button without a language keeps an empty text, which ToolButtonHint turns into
    // nullptr.
    static const auto hints = [] {
        std::array<std::u16string, ToolBarButtons.size()> texts;
        for (std::size_t i = 0; i < ToolBarButtons.size(); ++i) {
            if (const Language* language = LanguageOf(ToolBarButtons[i])) {
                texts[i] = LanguageHint(*language);
            }
        }
        return texts;
    }();
    return hints;
}

}  // namespace

HWND CreateToolBar(HWND parent, HINSTANCE instance, HIMAGELIST images, Dpi dpi) {
    HWND toolBar = CreateWindowExW(
        0, TOOLBARCLASSNAMEW, L"",
        WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_WRAPABLE | TBSTYLE_TOOLTIPS |
            TBSTYLE_CUSTOMERASE | CCS_NODIVIDER | CCS_NORESIZE | CCS_NOPARENTALIGN,
        0, 0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(ToolBarId)), instance,
        nullptr);
    if (!toolBar) return nullptr;
    // The control must know the size of TBBUTTON before any button is added, as CreateWindowExW
    // does not tell it.
    SendMessageW(toolBar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    // The scaled sizes serve only when there is no image list; otherwise the list's own picture
    // size replaces them.
    int imageWidth = dpi(form::ImageSize.width);
    int imageHeight = dpi(form::ImageSize.height);
    if (images) ImageList_GetIconSize(images, &imageWidth, &imageHeight);
    SendMessageW(toolBar, TB_SETBITMAPSIZE, 0, MAKELPARAM(imageWidth, imageHeight));
    // Disabled buttons show their picture in full colour.
    SendMessageW(toolBar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
    SendMessageW(toolBar, TB_SETDISABLEDIMAGELIST, 0, reinterpret_cast<LPARAM>(images));

    std::array<TBBUTTON, ToolBarButtons.size()> buttons{};
    for (std::size_t i = 0; i < ToolBarButtons.size(); ++i) {
        // Language buttons form a check group, so one of them can stay down; the others are plain
        // buttons and, with state 0, start disabled.
        const bool language = LanguageOf(ToolBarButtons[i]) != nullptr;
        buttons[i].iBitmap = ToolBarButtons[i].imageIndex;
        buttons[i].idCommand = ToolButtonCommand(i);
        buttons[i].fsState = language ? TBSTATE_ENABLED : 0;
        buttons[i].fsStyle = language ? BTNS_CHECKGROUP : BTNS_BUTTON;
        // No text: the 0 left by the initializer would be an index into the toolbar's strings.
        buttons[i].iString = -1;
    }
    SendMessageW(toolBar, TB_ADDBUTTONSW, buttons.size(), reinterpret_cast<LPARAM>(buttons.data()));
    SendMessageW(toolBar, TB_SETBUTTONSIZE, 0,
                 MAKELPARAM(dpi(form::ToolButtonSize.width), dpi(form::ToolButtonSize.height)));
    return toolBar;
}

// Returns the height used, counted from the toolbar's own top edge and not from `top`.
int PlaceToolBar(HWND toolBar, int left, int top, int width) {
    // Laid out first at full height so the buttons wrap at this width.
    MoveWindow(toolBar, left, top, width, 0x4000, FALSE);
    SendMessageW(toolBar, TB_AUTOSIZE, 0, 0);
    int bottom = 0;
    const int count = static_cast<int>(SendMessageW(toolBar, TB_BUTTONCOUNT, 0, 0));
    // The lowest button edge gives the height: rows ending at 30 and 60 give 60. A hidden button
    // yields no rectangle and is passed over, so with none visible the height is 0.
    for (int i = 0; i < count; ++i) {
        RECT item{};
        if (SendMessageW(toolBar, TB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&item))) {
            bottom = std::max<int>(bottom, item.bottom);
        }
    }
    MoveWindow(toolBar, left, top, width, bottom, TRUE);
    return bottom;
}

// The command less its base is the button's place: base + 2 gives place 2. The result is nullptr
// for a command outside the toolbar and for a button without a hint.
const wchar_t* ToolButtonHint(int command) {
    const int place = command - ToolButtonCommandBase;
    if (place < 0 || place >= static_cast<int>(ToolBarButtons.size())) return nullptr;
    const std::u16string& hint = Hints()[place];
    return hint.empty() ? nullptr : Wide(hint);
}

}  // namespace lexivane::win32

namespace {

// Languages are compared by address, so the caller must pass the very object LanguageOf returns;
// an equal copy gives -1.
int CommandOf(const lexivane::Language& language) {
    for (std::size_t i = 0; i < ToolBarButtons.size(); ++i) {
        if (LanguageOf(ToolBarButtons[i]) == &language) {
            return lexivane::win32::ToolButtonCommand(i);
        }
    }
    return -1;
}

}  // namespace

void TMainForm::ShowLanguageButton(const lexivane::Language& language, bool visible) {
    // The message takes TRUE to hide, hence the negation.
    SendMessageW(ToolBar, TB_HIDEBUTTON, CommandOf(language), MAKELPARAM(!visible, 0));
    // One button more or less can change how the rows wrap, and so the toolbar's height.
    LayOut();
}

// Also after a click: the toolbar lets a pressed button of a check group go
// up when it is clicked again, and a chosen language stays down.
void TMainForm::ShowChosenLanguage(const lexivane::Language* chosen) {
    // Each language's button is set explicitly, down or up; with `chosen` null, all of them go up.
    for (const lexivane::Language& language : lexivane::Languages) {
        SendMessageW(ToolBar, TB_CHECKBUTTON, CommandOf(language),
                     MAKELPARAM(&language == chosen, 0));
    }
}
