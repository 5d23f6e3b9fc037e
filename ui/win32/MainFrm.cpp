// TMainForm: the window's life, the dispatch of its messages, and the
// handlers, which forward to the form core. The components are built and
// laid out in FormWindow.cpp, the toolbar in ToolBar.cpp, the word box in
// WordBox.cpp, the grid's drawing in GridDrawing.cpp.
#include "MainFrm.h"

#include <windowsx.h>

#include <utility>

#include "ApplicationTitle.h"
#include "ControlIds.h"
#include "EdgeSnapRule.h"
#include "FormMetrics.h"
#include "LookupMessage.h"
#include "ResultGrid.h"
#include "ToolBar.h"
#include "ToolBarButtons.h"
#include "WideText.h"

using namespace lexivane::win32;

TMainForm::TMainForm(HINSTANCE instance, lexivane::FormCoreOptions options)
    : Instance(instance), Core(*this, std::move(options)), Scale(SystemDpi()) {}

TMainForm::~TMainForm() {
    Destroy();
    if (ImageList) ImageList_Destroy(ImageList);
    if (Banner) DeleteObject(Banner);
    for (HFONT font : {FormFont, FormBoldFont, EditWordFont, CellFont, CellBoldFont}) {
        if (font) DeleteObject(font);
    }
    if (LanguageKeys) DestroyAcceleratorTable(LanguageKeys);
}

bool TMainForm::Create() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = Instance;
    windowClass.hIcon = LoadIconW(Instance, L"IDI_ICON1");
    windowClass.hIconSm = windowClass.hIcon;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = MainWindowClass;
    if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        return false;
    }
    if (!ResultGrid::Register(Instance)) return false;
    CreateWindowExW(0, MainWindowClass, WidenAscii(ApplicationTitle).c_str(),
                    WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, Instance, this);
    return MainForm != nullptr;
}

void TMainForm::Show(int showCommand) {
    CentreInWorkArea();
    // As the form's show event: before the window appears.
    Core.RunGuarded([this] { FormShow(); });
    ShowWindow(MainForm, showCommand);
    UpdateWindow(MainForm);
    // After the show, whose search clears the status bar that may report
    // the key.
    RegisterLookupKey();
}

void TMainForm::Destroy() {
    if (MainForm) DestroyWindow(MainForm);
}

LRESULT CALLBACK TMainForm::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form =
            static_cast<TMainForm*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->MainForm = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<TMainForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form) return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        form->MainForm = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return form->HandleMessage(message, wParam, lParam);
}

LRESULT TMainForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            CreateComponents();
            Core.RunGuarded([this] { FormCreate(); });
            return 0;
        case WM_SIZE:
            LayOut();
            return 0;
        case WM_GETMINMAXINFO: {
            auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
            limits->ptMinTrackSize = {Scale(lexivane::form::MinimumOuterSize.width),
                                      Scale(lexivane::form::MinimumOuterSize.height)};
            return 0;
        }
        case WM_MOVING:
            lexivane::SnapMovingRect(reinterpret_cast<RECT*>(lParam));
            return TRUE;
        case WM_DPICHANGED:
            RescaleTo(Dpi{HIWORD(wParam)}, *reinterpret_cast<RECT*>(lParam));
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                SaveFocus();
            } else {
                RestoreFocus();
            }
            return 0;
        case WM_COMMAND:
            if (Command(wParam, lParam)) return 0;
            break;
        case WM_NOTIFY:
            return Notify(*reinterpret_cast<NMHDR*>(lParam));
        case WM_ERASEBKGND:
            PaintBackground(reinterpret_cast<HDC>(wParam));
            return 1;
        case WM_SYSCOMMAND:
            // Alt and a language key's digit, turned into the window menu's
            // key by the system: the window has no menu to open for it.
            if ((wParam & 0xFFF0) == SC_KEYMENU && lParam >= '1' &&
                lParam < '1' + static_cast<LPARAM>(lexivane::Languages.size())) {
                return 0;
            }
            break;
        case WM_CTLCOLORSTATIC:
            if (reinterpret_cast<HWND>(lParam) == TopPanel) {
                return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
            }
            break;
        case WM_SETCURSOR:
            if (reinterpret_cast<HWND>(wParam) == TopPanel) {
                SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32649)));  // IDC_HAND
                return TRUE;
            }
            break;
        case WM_MOUSEWHEEL: {
            // Turned over the banner or the toolbar while the grid has the
            // focus: the grid's wheel, as the focused control's.
            HWND focus = GetFocus();
            if (focus && (focus == VList->Handle() || IsChild(VList->Handle(), focus))) {
                return SendMessageW(VList->Handle(), message, wParam, lParam);
            }
            bool handled = false;
            Core.RunGuarded([&] { FormMouseWheel(GET_WHEEL_DELTA_WPARAM(wParam), handled); });
            return 0;
        }
        case WM_CLOSE:
            // The language is saved, the loop ends; the window is destroyed only
            // after the program has withdrawn its running mutex.
            Core.RunGuarded([this] { FormClose(); });
            Closing = true;
            ShowWindow(MainForm, SW_HIDE);
            PostQuitMessage(0);
            return 0;
        case WM_QUERYENDSESSION:
            return TRUE;
        case WM_ENDSESSION:
            // The session ends: no close handler (the language is not saved),
            // but the window is destroyed, so the engine is freed.
            if (wParam) {
                FSessionEnded = true;
                DestroyWindow(MainForm);
            }
            return 0;
        case WM_COPYDATA:
            if (const auto text =
                    HandedOverText(*reinterpret_cast<const COPYDATASTRUCT*>(lParam))) {
                TypeHandedOverText(*text);
                return TRUE;
            }
            return FALSE;
        case WM_HOTKEY:
            if (wParam == LookupKeyId) TypeHandedOverText(ClipboardText());
            return 0;
        case WM_DESTROY:
            UnregisterLookupKey();
            Core.RunGuarded([this] { FormDestroy(); });
            if (!Closing) PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcW(MainForm, message, wParam, lParam);
}

bool TMainForm::Command(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (reinterpret_cast<HWND>(lParam) == EditWord && id == EditWordId) {
        if (code == EN_CHANGE) Core.RunGuarded([this] { EditWordChange(); });
        return true;
    }
    if (reinterpret_cast<HWND>(lParam) == BaseFormLine && id == BaseFormLineId) {
        if (code == BN_CLICKED) Core.RunGuarded([this] { Core.TakeBaseForm(false); });
        return true;
    }
    if (reinterpret_cast<HWND>(lParam) == TopPanel && id == TopPanelId) {
        // A double-click is one click: its first press has opened the page.
        if (code == STN_CLICKED) Core.RunGuarded([this] { TopPanelClick(); });
        return true;
    }
    if (id >= ToolButtonCommandBase && id < ToolButtonCommand(ToolBarButtons.size())) {
        const lexivane::Language* language = LanguageOf(ToolBarButtons[id - ToolButtonCommandBase]);
        if (language) Core.RunGuarded([&] { ToolButton3Click(*language); });
        return true;
    }
    if (id >= LanguageKeyCommandBase &&
        id < LanguageKeyCommandBase + static_cast<int>(lexivane::Languages.size())) {
        Core.RunGuarded(
            [&] { Core.LanguageKey(static_cast<std::size_t>(id - LanguageKeyCommandBase)); });
        return true;
    }
    return false;
}

LRESULT TMainForm::Notify(NMHDR& header) {
    if (header.code == TTN_GETDISPINFOW) {
        // The language buttons' hints.
        auto& hint = reinterpret_cast<NMTTDISPINFOW&>(header);
        const wchar_t* text = ToolButtonHint(static_cast<int>(header.idFrom));
        hint.lpszText = const_cast<wchar_t*>(text ? text : L"");
        return 0;
    }
    if (header.hwndFrom == ToolBar && header.code == NM_CUSTOMDRAW) {
        // The toolbar's background is white; the buttons draw as usual.
        auto& draw = reinterpret_cast<NMTBCUSTOMDRAW&>(header);
        if (draw.nmcd.dwDrawStage == CDDS_PREERASE) {
            RECT client{};
            GetClientRect(ToolBar, &client);
            FillRect(draw.nmcd.hdc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
            return CDRF_SKIPDEFAULT;
        }
        return CDRF_DODEFAULT;
    }
    return 0;
}

// The face colour, and white behind the toolbar and its border.
void TMainForm::PaintBackground(HDC canvas) {
    RECT client{};
    GetClientRect(MainForm, &client);
    FillRect(canvas, &client, GetSysColorBrush(COLOR_BTNFACE));
    RECT word{};
    GetWindowRect(EditWord, &word);
    MapWindowPoints(nullptr, MainForm, reinterpret_cast<POINT*>(&word), 2);
    RECT band{0, Scale(lexivane::form::TopPanelHeight), client.right, word.top};
    FillRect(canvas, &band, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

bool TMainForm::PreTranslateMessage(MSG& message) {
    if (LanguageKeys && TranslateAcceleratorW(MainForm, LanguageKeys, &message)) {
        if (message.message == WM_SYSKEYDOWN) AltKeysUsed = true;
        return true;
    }
    // After an Alt combination the window used, the rest of it is used up
    // too, up to and with Alt's release: seen by the system, a lone Alt
    // going up would open the window menu and hold the keyboard there.
    if (AltKeysUsed) {
        switch (message.message) {
            case WM_SYSCHAR:
            case WM_SYSDEADCHAR:
                return true;
            case WM_SYSKEYDOWN:
                // Alt's own repeats; another key starts a combination of
                // its own, which the system may use.
                if (message.wParam == VK_MENU) return true;
                AltKeysUsed = false;
                return false;
            case WM_SYSKEYUP:
            case WM_KEYUP:
                if (message.wParam == VK_MENU) AltKeysUsed = false;
                return message.message == WM_SYSKEYUP || message.wParam == VK_MENU;
        }
    }
    // Tab and Shift+Tab go between the grid and the word box: the toolbar
    // and the banner take no focus.
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0) {
        HWND focus = GetFocus();
        if (focus == EditWord) {
            SetFocus(VList->Handle());
            return true;
        }
        if (focus == VList->Handle() || GetParent(focus) == VList->Handle()) {
            FocusWord(true);
            return true;
        }
    }
    return false;
}

// --- Handlers ------------------------------------------------------------------

void TMainForm::FormCreate() { Core.FormCreate(); }
void TMainForm::FormShow() { Core.FormShow(); }
void TMainForm::FormClose() { Core.FormClose(); }
void TMainForm::FormDestroy() { Core.FormDestroy(); }
void TMainForm::FormMouseWheel(int WheelDelta, bool& Handled) {
    Core.FormMouseWheel(WheelDelta, Handled);
}
void TMainForm::EditWordChange() { Core.EditWordChange(WordText(), WordCaret()); }
void TMainForm::ToolButton3Click(const lexivane::Language& language) {
    Core.ToolButton3Click(language);
}
void TMainForm::VListMouseWheelDown(bool& Handled) { Core.VListMouseWheelDown(Handled); }
void TMainForm::VListMouseWheelUp(bool& Handled) { Core.VListMouseWheelUp(Handled); }
void TMainForm::GrdColWidth() { Core.GrdColWidth(); }
void TMainForm::TopPanelClick() { Core.TopPanelClick(); }
