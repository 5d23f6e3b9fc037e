// TMainForm's components and layout: banner panel at the top, the white
// toolbar band below it, then the word box, the grid taking the rest, and
// the status bar at the bottom. Sizes come from FormMetrics.h, scaled to the
// display; the window opens centred in the work area with a client area of
// 366 × 463 at 96 DPI, cut down to a work area too small for it.
#include <algorithm>

#include "ControlIds.h"
#include "Fonts.h"
#include "FormMetrics.h"
#include "FormTexts.h"
#include "ImageResources.h"
#include "MainFrm.h"
#include "ResultGrid.h"
#include "ToolBar.h"
#include "WideText.h"

using namespace lexivane;
using namespace lexivane::win32;

namespace {

// Alt+1 … Alt+7 as commands of the window.
HACCEL CreateLanguageKeys() {
    ACCEL keys[Languages.size()];
    for (std::size_t i = 0; i < Languages.size(); ++i) {
        keys[i].fVirt = FALT | FVIRTKEY;
        keys[i].key = static_cast<WORD>('1' + i);
        keys[i].cmd = static_cast<WORD>(LanguageKeyCommandBase + i);
    }
    return CreateAcceleratorTableW(keys, static_cast<int>(Languages.size()));
}

}  // namespace

void TMainForm::CreateFonts() {
    for (HFONT* font : {&FormFont, &FormBoldFont, &EditWordFont, &CellFont, &CellBoldFont}) {
        if (*font) DeleteObject(*font);
    }
    FormFont = CreateFormFont(form::FormFontHeight, false, Scale);
    FormBoldFont = CreateFormFont(form::FormFontHeight, true, Scale);
    EditWordFont = CreateFormFont(form::EditWordFontHeight, true, Scale);
    CellFont = CreateDialogFont(form::FormFontHeight, false, Scale);
    CellBoldFont = CreateDialogFont(form::FormFontHeight, true, Scale);
}

void TMainForm::CreateComponents() {
    CreateFonts();
    Banner = LoadBanner(Instance, Scale, BannerSize);
    TopPanel = CreateWindowExW(0, L"STATIC", L"",
                               WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_CENTERIMAGE | SS_NOTIFY, 0, 0,
                               0, 0, MainForm, IdOf(TopPanelId), Instance, nullptr);
    if (Banner)
        SendMessageW(TopPanel, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(Banner));

    ImageList = CreateToolImageList(Instance, Scale);
    ToolBar = CreateToolBar(MainForm, Instance, ImageList, Scale);

    EditWord = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                               WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0, 0, 0,
                               MainForm, IdOf(EditWordId), Instance, nullptr);
    SendMessageW(EditWord, WM_SETFONT, reinterpret_cast<WPARAM>(EditWordFont), FALSE);
    SendMessageW(EditWord, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(Wide(WordCue)));
    // No length limit (the box's default is 32,767): the end of a long
    // paste, after the characters the search strips, is still searched.
    SendMessageW(EditWord, EM_SETLIMITTEXT, 0, 0);
    SubclassWordBox();

    VList = ResultGrid::Create(MainForm, VListId, Instance, Scale(form::DefaultRowHeight));
    VList->SetKeyColumnWidth(Scale(form::InitialKeyWidth));
    VList->SetEditorFonts(CellBoldFont, CellFont);
    ConnectGrid();
    CreateSuggestions();
    CreateBaseFormLine();

    StatusBar = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0,
                                0, 0, 0, MainForm, IdOf(StatusBarId), Instance, nullptr);
    SendMessageW(StatusBar, WM_SETFONT, reinterpret_cast<WPARAM>(FormFont), FALSE);
    SendMessageW(StatusBar, SB_SIMPLE, TRUE, 0);
    SendMessageW(StatusBar, SB_SETMINHEIGHT, Scale(form::StatusBarHeight) - 2, 0);

    LanguageKeys = CreateLanguageKeys();
    LayOut();
}

void TMainForm::LayOut() {
    if (!StatusBar || !VList) return;
    RECT client{};
    GetClientRect(MainForm, &client);
    const int width = client.right;
    // The banner is never narrower than its picture: a narrow window cuts
    // it off at the right.
    const int panelHeight = Scale(form::TopPanelHeight);
    // The picture is centred: once the panel's width changes, all of it
    // moves, so none of the panel's former pixels may be kept.
    SetWindowPos(TopPanel, nullptr, 0, 0, std::max<int>(width, BannerSize.cx), panelHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    const int border = Scale(form::ToolBarBorder);
    const int toolBarHeight =
        PlaceToolBar(ToolBar, border, panelHeight + border, std::max(width - 2 * border, 0));
    const int wordTop = panelHeight + toolBarHeight + 2 * border;
    const int wordHeight = Scale(form::EditWordHeight);
    MoveWindow(EditWord, 0, wordTop, width, wordHeight, TRUE);

    SendMessageW(StatusBar, WM_SIZE, 0, 0);
    RECT status{};
    GetWindowRect(StatusBar, &status);
    const int statusHeight = status.bottom - status.top;
    MoveWindow(StatusBar, 0, client.bottom - statusHeight, width, statusHeight, TRUE);

    const int lineHeight = BaseFormLineHeight();
    if (lineHeight > 0) MoveWindow(BaseFormLine, 0, wordTop + wordHeight, width, lineHeight, TRUE);
    const int gridTop = wordTop + wordHeight + lineHeight;
    MoveWindow(VList->Handle(), 0, gridTop, width,
               std::max<int>(client.bottom - statusHeight - gridTop, 0), TRUE);
    PlaceSuggestions();
    // The white band of the toolbar and its border.
    InvalidateRect(MainForm, nullptr, TRUE);
}

void TMainForm::CentreInWorkArea() {
    const form::Extent client{Scale(form::InitialClientSize.width),
                              Scale(form::InitialClientSize.height)};
    RECT frame{0, 0, client.width, client.height};
    AdjustWindowRectEx(&frame, GetWindowLongW(MainForm, GWL_STYLE), FALSE,
                       GetWindowLongW(MainForm, GWL_EXSTYLE));
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(MainForm, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    const form::Place place = form::FirstWindowPlace(
        client, {frame.right - frame.left - client.width, frame.bottom - frame.top - client.height},
        {work.left, work.top, work.right - work.left, work.bottom - work.top},
        {Scale(form::MinimumOuterSize.width), Scale(form::MinimumOuterSize.height)});
    SetWindowPos(MainForm, nullptr, place.left, place.top, place.width, place.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// Moved to a display of another DPI: new fonts and pictures, and the size
// the system suggests.
void TMainForm::RescaleTo(Dpi dpi, const RECT& suggested) {
    Scale = dpi;
    CreateFonts();
    VList->SetEditorFonts(CellBoldFont, CellFont);
    SendMessageW(EditWord, WM_SETFONT, reinterpret_cast<WPARAM>(EditWordFont), TRUE);
    SendMessageW(StatusBar, WM_SETFONT, reinterpret_cast<WPARAM>(FormFont), TRUE);
    SendMessageW(StatusBar, SB_SETMINHEIGHT, Scale(form::StatusBarHeight) - 2, 0);
    if (HBITMAP banner = LoadBanner(Instance, Scale, BannerSize)) {
        SendMessageW(TopPanel, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(banner));
        if (Banner) DeleteObject(Banner);
        Banner = banner;
    }
    if (HIMAGELIST images = CreateToolImageList(Instance, Scale)) {
        int imageWidth = 0;
        int imageHeight = 0;
        ImageList_GetIconSize(images, &imageWidth, &imageHeight);
        SendMessageW(ToolBar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
        SendMessageW(ToolBar, TB_SETDISABLEDIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
        SendMessageW(ToolBar, TB_SETBITMAPSIZE, 0, MAKELPARAM(imageWidth, imageHeight));
        SendMessageW(
            ToolBar, TB_SETBUTTONSIZE, 0,
            MAKELPARAM(Scale(form::ToolButtonSize.width), Scale(form::ToolButtonSize.height)));
        if (ImageList) ImageList_Destroy(ImageList);
        ImageList = images;
    }
    VList->SetEmptyText(Core.EmptyListHint(), CellFont);
    // The headwords measure differently in the new fonts.
    Core.RunGuarded([this] { Core.FontsChanged(); });
    SetWindowPos(MainForm, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    LayOut();
}

// The focus goes back where it was when the window is activated again, as
// in a dialog; before the first activation it is where FormShow put it.
void TMainForm::SaveFocus() {
    HWND focus = GetFocus();
    if (focus && IsChild(MainForm, focus)) FocusBeforeDeactivation = focus;
}

void TMainForm::RestoreFocus() {
    HWND focus = FocusBeforeDeactivation ? FocusBeforeDeactivation : GetFocus();
    if (!focus || !IsChild(MainForm, focus)) focus = VList->Handle();
    SetFocus(focus);
}
