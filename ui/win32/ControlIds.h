// The fixed identifiers of the main window's controls and commands, and the
// window class names. The window and the UI test that drives it from another
// process both use them, so the test finds each control by its ID.
#pragma once

#include <cstddef>

namespace lexivane::win32 {

inline constexpr wchar_t MainWindowClass[] = L"LexivaneMainForm";
inline constexpr wchar_t GridWindowClass[] = L"LexivaneResultGrid";

inline constexpr int TopPanelId = 100;
inline constexpr int ToolBarId = 101;
inline constexpr int EditWordId = 102;
inline constexpr int VListId = 103;
inline constexpr int StatusBarId = 104;
// The in-place editor the grid opens over a cell.
inline constexpr int CellEditorId = 105;
// The suggestions on the grid's empty area: their heading and their list,
// children of the grid.
inline constexpr int SuggestionsHeadingId = 106;
inline constexpr int SuggestionListId = 107;
// The line between the word box and the grid that offers the typed word's
// base form.
inline constexpr int BaseFormLineId = 108;

// A toolbar button's command: its place in ToolBarButtons (ToolBarButtons.h)
// after this base.
inline constexpr int ToolButtonCommandBase = 200;
constexpr int ToolButtonCommand(std::size_t place) {
    return ToolButtonCommandBase + static_cast<int>(place);
}

// Alt+1 … Alt+7: the language of that place in the visit order.
inline constexpr int LanguageKeyCommandBase = 300;

// The lookup key's identifier with RegisterHotKey (Hotkey.h).
inline constexpr int LookupKeyId = 1;

}  // namespace lexivane::win32
