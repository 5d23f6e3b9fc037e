// TMainForm, the program's only window on Linux: the banner panel, the
// toolbar of language buttons, the word box, the result grid and the status
// bar. What the window does lives in the form core (FormCore.h), which the
// window owns and serves as its view; each handler here forwards to the
// core's handler of the same name. The window keeps what is Qt's own: the
// components and their layout, the grid's drawing, the wheel's routing,
// tooltips, menus and the settings file. Every binding runs its handler
// through the core's RunGuarded, so an exception from a handler is reported
// in an error box and the program goes on.
//
// The members are defined in one file a topic: MainFrm.cpp (the components,
// their bindings and the handlers), MainFormView.cpp (the core's view),
// GridDrawing.cpp (the cells), WheelHandlers.cpp, KeyboardHandlers.cpp,
// ListHints.cpp (hints and tooltips) and RowCopy.cpp (the copy menu). They
// stay members rather than classes of their own because each binds the
// window's components to its core, which only the window holds together,
// and the handlers are the window's, named after component and event; what
// needs neither is a class of its own (ResultGrid, WheelRouter,
// SuggestionPanel, DrawText).
//
// On Windows the program is the native window of ui/win32/, so this one has
// no Windows code. Snapping to the work area's edges while the window is
// dragged is the window manager's here: it owns the drag.
#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "FormCore.h"
#include "Languages.h"
#include "MainFormOptions.h"

class BannerImage;
class QAbstractButton;
class ClickPanel;
class QButtonGroup;
class QHelpEvent;
class QKeyEvent;
class QMenu;
class QLineEdit;
class QPushButton;
class QToolButton;
class ResultGrid;
class SimpleStatusBar;
class SuggestionPanel;
class QUrl;

class TMainForm : public QMainWindow, private lexivane::FormView {
    Q_OBJECT
  public:
    explicit TMainForm(const TMainFormOptions& options, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Opens a web address without waiting; QDesktopServices by default.
    using UrlOpener = std::function<void(const QUrl&)>;
    void SetUrlOpener(UrlOpener opener);

    // The toolbar button of a language, and the language of a button
    // (nullptr for the two decorative ones).
    QToolButton* ButtonOf(const lexivane::Language& language) const;
    const lexivane::Language* LanguageOfButton(const QAbstractButton* button) const;

    // The components, under the names their handlers carry (TopPanel for
    // TopPanelClick, EditWord for EditWordChange, VList for VListDrawCell).
    ClickPanel* TopPanel = nullptr;
    BannerImage* Image = nullptr;
    QWidget* ToolBar = nullptr;
    QToolButton* ToolButton1 = nullptr;
    QToolButton* ToolButton2 = nullptr;
    QToolButton* ToolButton3 = nullptr;
    QToolButton* ToolButton4 = nullptr;
    QToolButton* ToolButton5 = nullptr;
    QToolButton* ToolButton6 = nullptr;
    QToolButton* ToolButton7 = nullptr;
    QToolButton* ToolButton8 = nullptr;
    QToolButton* ToolButton9 = nullptr;
    QButtonGroup* LanguageGroup = nullptr;
    QLineEdit* EditWord = nullptr;
    ResultGrid* VList = nullptr;
    SuggestionPanel* Suggestions = nullptr;
    // The line above the grid that offers the typed word's base form.
    QPushButton* BaseFormLine = nullptr;
    SimpleStatusBar* StatusBar = nullptr;

    // The form core: the engine, the data folder and every rule of the
    // window.
    const lexivane::FormCore& Core() const { return FCore; }

    // Event handlers. Sender is the object that raised the event.
    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    void FormClose(QObject* Sender);
    void FormDestroy(QObject* Sender);
    void FormMouseWheel(QObject* Sender, int WheelDelta, bool& Handled);
    void EditWordChange(QObject* Sender);
    void ToolButton3Click(QObject* Sender);
    void VListDrawCell(QObject* Sender, int ACol, int ARow, const QRect& Rect, QPainter& Canvas);
    void VListMouseWheelDown(QObject* Sender, bool& Handled);
    void VListMouseWheelUp(QObject* Sender, bool& Handled);
    void GrdColWidth(ResultGrid* Grid);
    void TopPanelClick(QObject* Sender);

    // Text handed over from outside the window (a word on the command line,
    // the selection, another copy of the program): the window comes to the
    // front and the core types the text into the word box.
    void TypeHandedOverText(const QString& text);
    // No other copy of the program can hand text over, for the reason given.
    void HandOverUnavailable(const QString& reason);

    // Everyday use beside the handlers above (KeyboardHandlers.cpp,
    // RowCopy.cpp, ListHints.cpp): each key handler returns true when it
    // took the key; what a key does is the core's.
    bool EditWordKeyPress(const QKeyEvent& key);
    bool VListKeyPress(const QKeyEvent& key);
    bool SuggestionsKeyPress(const QKeyEvent& key);
    // The list's focus coming (by Tab or otherwise) or going, told to the
    // core for the current row's cue.
    void VListFocusEvent(const QEvent& event);
    // The copy menu of the row at a point of the list's viewport, not yet
    // shown and owned by the list; nullptr where there is no row.
    QMenu* VListMenuAt(const QPoint& position);
    void VListContextMenu(const QPoint& position);
    // A cell's whole text when it does not fit its cell as drawn, else "".
    QString VListCutOffText(int ACol, int ARow) const;
    bool VListToolTip(const QHelpEvent& help);

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateTopPanel();
    void CreateToolBar();
    QToolButton* CreateToolButton(int imageIndex, const QString& hint);
    void CreateWordBox();
    void CreateGrid();
    void CreateBaseFormLine();
    void CreateStatusBar();
    void LayOutComponents();
    void SetUpTabOrder();
    void ConnectHandlers();
    void ConnectWheel();        // WheelHandlers.cpp
    void CreateLanguageKeys();  // KeyboardHandlers.cpp
    void CreateCloseKeys();     // KeyboardHandlers.cpp
    void CreateHints();         // ListHints.cpp

    void PlaceOnScreen();
    void ApplyOuterSizeLimits();

    // Runs a handler as an entry point from Qt.
    template <typename Fn>
    void Guarded(Fn&& body) noexcept {
        FCore.RunGuarded(std::forward<Fn>(body));
    }

    // The form core's view (MainFormView.cpp).
    void SetWordText(const std::u16string& text) override;
    void SetWordCaret(int caret) override;
    void FocusWord(bool selectAll) override;
    void ClearRows() override;
    void AddRows(lexivane::SharedRows rows) override;
    void SetKeyColumnWidth(int width) override;
    void ScrollGrid(lexivane::GridScroll request) override;
    void FocusFirstRow() override;
    void SetEmptyListHint(const std::u16string& hint) override;
    void FocusRow(int row) override;
    void ShowCurrentRowCue(bool shown) override;
    void ShowSuggestions(const std::u16string& heading,
                         const std::vector<lexivane::SearchRow>& suggestions) override;
    void FocusSuggestion(int index) override;
    void ShowBaseForm(const std::u16string& line) override;
    lexivane::HeadwordWidth WidestHeadword(
        const std::vector<lexivane::SearchRow>& rows) const override;
    void SetStatusText(const std::u16string& text) override;
    void ShowLanguageButton(const lexivane::Language& language, bool visible) override;
    void ShowChosenLanguage(const lexivane::Language* language) override;
    std::u16string ReadSetting(const std::u16string& keyPath, const std::u16string& valueName,
                               const std::u16string& fallback) const override;
    void WriteSetting(const std::u16string& keyPath, const std::u16string& valueName,
                      const std::u16string& value) override;
    void OpenAddress(const std::u16string& address) override;
    void ShowError(const std::u16string& message) override;
    void CopyText(const std::u16string& text) override;
    QString SettingsFile() const;

    TMainFormOptions Options;
    lexivane::FormCore FCore;

    UrlOpener OpenUrl;
    bool ShownBefore = false;
};
