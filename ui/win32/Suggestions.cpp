// TMainForm's suggestions on the grid's empty area: a heading (STATIC) and a
// list (LISTBOX) of the headwords offered with their translations, children
// of the grid below its blank row, each line with its whole text as its
// tooltip. What Up, Down, Enter, Escape and a click do is the form core's;
// the list hands them on and shows what it is told.
#include <algorithm>
#include <string>

#include "ControlIds.h"
#include "FormTexts.h"
#include "MainFrm.h"
#include "ResultGrid.h"
#include "WideText.h"

using namespace lexivane::win32;

namespace {

// Room around the heading and the list, at 96 dots per inch.
constexpr int Margin = 8;
constexpr int HeadingHeight = 32;

}  // namespace

void TMainForm::CreateSuggestions() {
    SuggestionsHeading =
        CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0,
                        VList->Handle(), IdOf(SuggestionsHeadingId), Instance, nullptr);
    SuggestionList =
        CreateWindowExW(0, L"LISTBOX", L"Suggestions",
                        WS_CHILD | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS,
                        0, 0, 0, 0, VList->Handle(), IdOf(SuggestionListId), Instance, nullptr);
    for (HWND control : {SuggestionsHeading, SuggestionList}) {
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(CellFont), FALSE);
    }
    SetWindowSubclass(SuggestionList, SuggestionListProc, 0, reinterpret_cast<DWORD_PTR>(this));
    SuggestionTips =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                        WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, MainForm, nullptr, Instance, nullptr);
    // Long translations wrap rather than run across the screen.
    if (SuggestionTips) {
        SendMessageW(SuggestionTips, TTM_SETMAXTIPWIDTH, 0, GetSystemMetrics(SM_CXSCREEN) / 2);
    }
}

// One tool a line, over the line where the list now shows it.
void TMainForm::PlaceSuggestionTips() {
    if (!SuggestionTips) return;
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    while (SendMessageW(SuggestionTips, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool))) {
        SendMessageW(SuggestionTips, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    const int count = static_cast<int>(SendMessageW(SuggestionList, LB_GETCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) {
        const LRESULT length = SendMessageW(SuggestionList, LB_GETTEXTLEN, index, 0);
        if (length == LB_ERR) continue;
        std::wstring line(static_cast<std::size_t>(length) + 1, L'\0');
        SendMessageW(SuggestionList, LB_GETTEXT, index, reinterpret_cast<LPARAM>(line.data()));
        tool = TTTOOLINFOW{};
        tool.cbSize = sizeof(tool);
        tool.uFlags = TTF_SUBCLASS;
        tool.hwnd = SuggestionList;
        tool.uId = static_cast<UINT_PTR>(index);
        tool.lpszText = line.data();
        SendMessageW(SuggestionList, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&tool.rect));
        SendMessageW(SuggestionTips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void TMainForm::PlaceSuggestions() {
    if (!SuggestionList) return;
    RECT client{};
    GetClientRect(VList->Handle(), &client);
    const int top = VList->RowHeight(0);
    const int margin = Scale(Margin);
    const int headingHeight = Scale(HeadingHeight);
    const int width = std::max<int>(client.right - 2 * margin, 0);
    MoveWindow(SuggestionsHeading, margin, top + margin, width, headingHeight, TRUE);
    const int listTop = top + margin + headingHeight;
    MoveWindow(SuggestionList, margin, listTop, width,
               std::max<int>(client.bottom - listTop - margin, 0), TRUE);
    PlaceSuggestionTips();
}

void TMainForm::ShowSuggestions(const std::u16string& heading,
                                const std::vector<lexivane::SearchRow>& suggestions) {
    const bool hadFocus = GetFocus() == SuggestionList;
    SendMessageW(SuggestionList, LB_RESETCONTENT, 0, 0);
    for (const lexivane::SearchRow& suggestion : suggestions) {
        SendMessageW(SuggestionList, LB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(Wide(lexivane::SuggestionLine(suggestion))));
    }
    SetWindowTextW(SuggestionsHeading, Wide(heading));
    const int show = suggestions.empty() ? SW_HIDE : SW_SHOW;
    PlaceSuggestions();
    ShowWindow(SuggestionsHeading, show);
    ShowWindow(SuggestionList, show);
    // The list going away must not leave the focus nowhere.
    if (hadFocus && suggestions.empty()) SetFocus(EditWord);
}

void TMainForm::FocusSuggestion(int index) {
    SendMessageW(SuggestionList, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SetFocus(SuggestionList);
}

LRESULT CALLBACK TMainForm::SuggestionListProc(HWND list, UINT message, WPARAM wParam,
                                               LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    auto* form = reinterpret_cast<TMainForm*>(data);
    lexivane::FormCore& core = form->Core;
    switch (message) {
        case WM_GETDLGCODE:
            return DLGC_WANTALLKEYS;
        case WM_KEYDOWN:
            switch (wParam) {
                case VK_UP:
                    core.RunGuarded([&core] { core.SuggestionUp(); });
                    return 0;
                case VK_DOWN:
                    core.RunGuarded([&core] { core.SuggestionDown(); });
                    return 0;
                case VK_RETURN:
                    core.RunGuarded([&core] { core.SuggestionEnter(); });
                    return 0;
                case VK_ESCAPE:
                    core.RunGuarded([&core] { core.SuggestionEscape(); });
                    return 0;
            }
            break;
        case WM_CHAR:
            // The keys above are taken; their characters make no beep.
            if (wParam == L'\r' || wParam == 0x1B) return 0;
            break;
        case WM_LBUTTONUP: {
            const LRESULT hit = SendMessageW(list, LB_ITEMFROMPOINT, 0, lParam);
            if (HIWORD(hit) == 0) {
                const int index = LOWORD(hit);
                core.RunGuarded([&core, index] { core.TakeSuggestion(index); });
            }
            return 0;
        }
        case WM_NCDESTROY:
            RemoveWindowSubclass(list, SuggestionListProc, 0);
            return DefSubclassProc(list, message, wParam, lParam);
    }
    // The lines' tools follow the lines when the list scrolls. (Asked past
    // this procedure, which would otherwise be asked again for the answer.)
    const LRESULT top = DefSubclassProc(list, LB_GETTOPINDEX, 0, 0);
    const LRESULT result = DefSubclassProc(list, message, wParam, lParam);
    if (DefSubclassProc(list, LB_GETTOPINDEX, 0, 0) != top) form->PlaceSuggestionTips();
    return result;
}
