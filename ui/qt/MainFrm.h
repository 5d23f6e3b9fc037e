// TMainForm, the program's only window: the banner panel, the toolbar of
// language buttons, the word box, the result grid and the status bar. The
// constructor builds the components from small builders and binds them to
// the handlers below; every binding runs its handler through RunGuarded, so
// an exception from a handler is reported in an error box and the program
// goes on. Handlers that call one another directly let exceptions through.
#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>

#include "Languages.h"
#include "MainFormOptions.h"

class BannerImage;
class ClickPanel;
class QButtonGroup;
class QHelpEvent;
class QKeyEvent;
class QMenu;
class QLineEdit;
class QToolButton;
class ResultGrid;
class SimpleStatusBar;
class QUrl;

namespace lexivane {
class TTranslator;
}

class TMainForm : public QMainWindow {
    Q_OBJECT
  public:
    static constexpr QSize InitialClientSize{366, 463};
    static constexpr QSize MinimumOuterSize{230, 150};
    static constexpr int TopPanelHeight = 50;
    static constexpr QSize ToolButtonSize{39, 38};
    static constexpr int ToolBarBorder = 2;
    static constexpr int EditWordHeight = 32;
    static constexpr int FormFontHeight = 11;
    static constexpr int EditWordFontHeight = 19;

    explicit TMainForm(QWidget* parent = nullptr);
    explicit TMainForm(const TMainFormOptions& options, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Opens a web address without waiting; QDesktopServices by default.
    using UrlOpener = std::function<void(const QUrl&)>;
    void SetUrlOpener(UrlOpener opener);

    // The toolbar button of a language.
    QToolButton* ButtonOf(const lexivane::Language& language) const;

    // Components, named as in the form description.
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
    SimpleStatusBar* StatusBar = nullptr;

    // Folder of the definitions files, in the platform's own form (bytes on
    // Linux, UTF-16 on Windows) so that any folder name the system allows
    // leads to the files.
    std::filesystem::path DataPath;
    std::unique_ptr<lexivane::TTranslator> Translator;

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

    // Everyday use beside the handlers above (KeyboardHandlers.cpp,
    // RowCopy.cpp, ListHints.cpp): each key handler returns true when it
    // took the key.
    bool EditWordKeyPress(const QKeyEvent& key);
    bool VListKeyPress(const QKeyEvent& key);
    // The copy menu of the row at a point of the list's viewport, not yet
    // shown and owned by the list; nullptr where there is no row.
    QMenu* VListMenuAt(const QPoint& position);
    void VListContextMenu(const QPoint& position);
    // The text of the list's empty area: why nothing can be listed, or "".
    QString EmptyListHint() const;
    void UpdateEmptyHint();
    // A cell's whole text when it does not fit its cell as drawn, else "".
    QString VListCutOffText(int ACol, int ARow) const;
    bool VListToolTip(const QHelpEvent& help);

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateTopPanel();
    void CreateToolBar();
    QToolButton* CreateToolButton(int imageIndex, const QString& hint);
    void CreateWordBox();
    void CreateGrid();
    void CreateStatusBar();
    void LayOutComponents();
    void SetUpTabOrder();
    void ConnectHandlers();
    void ConnectWheel();        // WheelHandlers.cpp
    void CreateLanguageKeys();  // KeyboardHandlers.cpp
    void CreateHints();         // ListHints.cpp

    void CentreOnScreen();
    void ApplyMinimumOuterSize();

    // The saved language (LanguageHandlers.cpp) and the lookups of a search
    // (WordSearch.cpp).
    QString ReadSavedLanguage() const;
    void SaveLanguage(const QString& Lang) const;
#ifndef _WIN32
    QString SettingsFile() const;
#endif
    void ListHeadwordsBeginningWith(const QString& word);

    TMainFormOptions Options;

    UrlOpener openUrl;
    bool shownBefore = false;
};
