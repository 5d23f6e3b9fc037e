// TMainForm: construction of the window from its component builders, the
// bindings of events to handlers, and the handlers, which forward to the form
// core. The window as the core's view is in MainFormView.cpp, the grid's
// drawing in GridDrawing.cpp and the wheel's routing in WheelHandlers.cpp.
#include "MainFrm.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <limits>
#include <utility>

#include "ApplicationTitle.h"
#include "BannerImage.h"
#include "DialogFont.h"
#include "FlowLayout.h"
#include "FormTexts.h"
#include "Images.h"
#include "NativePath.h"
#include "QtMetrics.h"
#include "ResultGrid.h"
#include "SimpleStatusBar.h"
#include "SuggestionPanel.h"
#include "ToolBarButtons.h"

namespace {

namespace form = lexivane::form;

// The data folder stays in the platform's own form (bytes on Linux, UTF-16
// on Windows), so that any folder name the system allows leads to the files.
lexivane::FormCoreOptions CoreOptions(const TMainFormOptions& options) {
    lexivane::FormCoreOptions core;
    if (!options.DataPath.isEmpty()) core.DataPath = NativePath(options.DataPath);
    core.IndexImage = options.IndexImage;
    core.IndexImageOutlivesCore = options.IndexImageOutlivesWindow;
    return core;
}

// The named button fields, so the toolbar can be built from its table.
constexpr std::pair<const char*, QToolButton * TMainForm::*> ButtonFields[] = {
    {"ToolButton1", &TMainForm::ToolButton1}, {"ToolButton2", &TMainForm::ToolButton2},
    {"ToolButton3", &TMainForm::ToolButton3}, {"ToolButton4", &TMainForm::ToolButton4},
    {"ToolButton5", &TMainForm::ToolButton5}, {"ToolButton6", &TMainForm::ToolButton6},
    {"ToolButton7", &TMainForm::ToolButton7}, {"ToolButton8", &TMainForm::ToolButton8},
    {"ToolButton9", &TMainForm::ToolButton9},
};

QToolButton* TMainForm::*FieldOf(const char* buttonName) {
    for (const auto& [name, field] : ButtonFields) {
        if (qstrcmp(name, buttonName) == 0) return field;
    }
    return nullptr;
}

// A language button's hint names its language and its key; the two
// decorative buttons have none.
QString HintOf(const ToolBarButton& button) {
    const lexivane::Language* language = LanguageOf(button);
    return language ? QString::fromStdU16String(lexivane::LanguageHint(*language)) : QString();
}

// The decorative buttons still need a spoken name.
QString AccessibleNameOf(const ToolBarButton& button) {
    if (const lexivane::Language* language = LanguageOf(button)) {
        return QString::fromLatin1(language->name);
    }
    return button.imageIndex == 0 ? TMainForm::tr("From English") : TMainForm::tr("to");
}

}  // namespace

TMainForm::TMainForm(const TMainFormOptions& options, QWidget* parent)
    : QMainWindow(parent),
      Options(options),
      FCore(*this, CoreOptions(options)),
      OpenUrl([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QString::fromUtf8(ApplicationTitle));
    setFont(DialogFont(form::FormFontHeight));
    CreateTopPanel();
    CreateToolBar();
    CreateWordBox();
    CreateGrid();
    CreateBaseFormLine();
    CreateStatusBar();
    LayOutComponents();
    SetUpTabOrder();
    ConnectHandlers();
    CreateLanguageKeys();
    CreateCloseKeys();
    CreateHints();
    resize(ToQSize(form::InitialClientSize));
    setMinimumSize(ToQSize(form::MinimumOuterSize));
    Guarded([this] { FormCreate(this); });
}

TMainForm::~TMainForm() {
    Guarded([this] { FormDestroy(this); });
}

void TMainForm::SetUrlOpener(UrlOpener opener) { OpenUrl = std::move(opener); }

QToolButton* TMainForm::ButtonOf(const lexivane::Language& language) const {
    QToolButton* TMainForm::*field = FieldOf(language.buttonName);
    return field ? this->*field : nullptr;
}

const lexivane::Language* TMainForm::LanguageOfButton(const QAbstractButton* button) const {
    for (const lexivane::Language& language : lexivane::Languages) {
        if (ButtonOf(language) == button) return &language;
    }
    return nullptr;
}

void TMainForm::CreateTopPanel() {
    TopPanel = new ClickPanel;
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    TopPanel->setFixedHeight(form::TopPanelHeight);
    TopPanel->setCursor(Qt::PointingHandCursor);
    TopPanel->setAutoFillBackground(true);
    QPalette palette = TopPanel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    TopPanel->setPalette(palette);
    TopPanel->setAccessibleName(tr("Home page"));
    Image = new BannerImage(TopPanel);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setAccessibleName(tr("Home page"));
    // The banner is at least as wide as its picture and sits at the panel's
    // left edge, so a narrow window cuts it off at the right.
    TopPanel->installEventFilter(this);
}

void TMainForm::CreateToolBar() {
    ToolBar = new QWidget;
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setAccessibleName(tr("Target language"));
    ToolBar->setAutoFillBackground(true);
    QPalette palette = ToolBar->palette();
    palette.setColor(QPalette::Window, Qt::white);
    ToolBar->setPalette(palette);
    auto* flow = new FlowLayout(ToolBar);
    flow->setContentsMargins(form::ToolBarBorder, form::ToolBarBorder, form::ToolBarBorder,
                             form::ToolBarBorder);
    LanguageGroup = new QButtonGroup(this);
    LanguageGroup->setExclusive(true);
    for (const ToolBarButton& entry : ToolBarButtons) {
        QToolButton* button = CreateToolButton(entry.imageIndex, HintOf(entry));
        button->setObjectName(QString::fromLatin1(entry.name));
        button->setAccessibleName(AccessibleNameOf(entry));
        if (LanguageOf(entry)) {
            button->setCheckable(true);
            LanguageGroup->addButton(button);
        } else {
            button->setEnabled(false);
        }
        flow->addWidget(button);
        this->*FieldOf(entry.name) = button;
    }
}

QToolButton* TMainForm::CreateToolButton(int imageIndex, const QString& hint) {
    auto* button = new QToolButton(ToolBar);
    button->setFixedSize(ToQSize(form::ToolButtonSize));
    button->setIconSize(ImageListSize);
    button->setIcon(ImageListIcon(imageIndex));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(hint);
    return button;
}

void TMainForm::CreateWordBox() {
    EditWord = new QLineEdit;
    EditWord->setObjectName(QStringLiteral("EditWord"));
    EditWord->setAccessibleName(tr("Word"));
    EditWord->setFont(DialogFont(form::EditWordFontHeight, true));
    EditWord->setFixedHeight(form::EditWordHeight);
    // No length limit (Qt's default is 32,767): the end of a long paste,
    // after the characters the search strips, is still searched.
    EditWord->setMaxLength(std::numeric_limits<int>::max());
}

void TMainForm::CreateGrid() {
    VList = new ResultGrid;
    VList->setObjectName(QStringLiteral("VList"));
    VList->setAccessibleName(tr("Results"));
    VList->setFont(DialogFont(form::FormFontHeight));
    // The bars above keep their heights in a small window; the grid gives way.
    VList->setMinimumHeight(1);
    Suggestions = new SuggestionPanel(VList->viewport(), [this] { return VList->rowHeight(0); });
    Suggestions->setFont(VList->font());
}

// A flat button, so that it reads as a line of the list's own text: it
// takes no focus (Ctrl+Down in the word box is its key) and stays hidden
// until the core offers a base form.
void TMainForm::CreateBaseFormLine() {
    BaseFormLine = new QPushButton;
    BaseFormLine->setObjectName(QStringLiteral("BaseFormLine"));
    BaseFormLine->setAccessibleDescription(tr("Looks up the base form. Key: Ctrl+Down"));
    BaseFormLine->setFont(VList->font());
    BaseFormLine->setFlat(true);
    BaseFormLine->setFocusPolicy(Qt::NoFocus);
    BaseFormLine->setCursor(Qt::PointingHandCursor);
    BaseFormLine->setStyleSheet(QStringLiteral("text-align: left; padding: 2px 6px;"));
    BaseFormLine->hide();
}

void TMainForm::CreateStatusBar() {
    StatusBar = new SimpleStatusBar;
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    setStatusBar(StatusBar);
}

void TMainForm::LayOutComponents() {
    auto* client = new QWidget;
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(TopPanel);
    column->addWidget(ToolBar);
    column->addWidget(EditWord);
    column->addWidget(BaseFormLine);
    column->addWidget(VList, 1);
    setCentralWidget(client);
}

void TMainForm::SetUpTabOrder() {
    // Only the grid and the word box are tab stops; the toolbar and the
    // panel keep their places in the order without taking the focus. Qt
    // orders only widgets that accept the focus, so they do while ordered.
    ToolBar->setFocusPolicy(Qt::ClickFocus);
    TopPanel->setFocusPolicy(Qt::ClickFocus);
    setTabOrder(VList, ToolBar);
    setTabOrder(ToolBar, EditWord);
    setTabOrder(EditWord, TopPanel);
    ToolBar->setFocusPolicy(Qt::NoFocus);
    TopPanel->setFocusPolicy(Qt::NoFocus);
}

void TMainForm::ConnectHandlers() {
    connect(TopPanel, &ClickPanel::clicked, this,
            [this] { Guarded([this] { TopPanelClick(TopPanel); }); });
    connect(Image, &ClickPanel::clicked, this,
            [this] { Guarded([this] { TopPanelClick(Image); }); });
    connect(EditWord, &QLineEdit::textChanged, this,
            [this] { Guarded([this] { EditWordChange(EditWord); }); });
    connect(LanguageGroup, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* button) {
        Guarded([this, button] { ToolButton3Click(button); });
    });
    VList->Delegate()->SetDrawCell([this](QPainter& canvas, int col, int row, const QRect& rect) {
        Guarded([&] { VListDrawCell(VList, col, row, rect, canvas); });
    });
    ConnectWheel();
    Suggestions->OnKey = [this](const QKeyEvent& key) { return SuggestionsKeyPress(key); };
    Suggestions->OnClick = [this](int index) {
        Guarded([this, index] { FCore.TakeSuggestion(index); });
    };
    connect(BaseFormLine, &QPushButton::clicked, this,
            [this] { Guarded([this] { FCore.TakeBaseForm(false); }); });
    EditWord->installEventFilter(this);
    VList->installEventFilter(this);
    VList->viewport()->installEventFilter(this);
    VList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(VList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { VListContextMenu(position); });
}

// --- Window events ---------------------------------------------------------

void TMainForm::showEvent(QShowEvent* event) {
    const bool firstShow = !ShownBefore;
    if (firstShow) {
        ShownBefore = true;
        PlaceOnScreen();
    }
    ApplyOuterSizeLimits();
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) Guarded([this] { FormShow(this); });
    // Said once, until the first search writes the bar again.
    if (firstShow && SettingsFile().isEmpty()) {
        StatusBar->SetSimpleText(QStringLiteral("No home folder: the language will not be kept"));
    }
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // The window goes before the close handler saves the language: a first
    // save waits until the new settings file is on the disk, which the
    // user need not watch.
    hide();
    Guarded([this] { FormClose(this); });
    event->accept();
}

void TMainForm::moveEvent(QMoveEvent* event) {
    // The frame's size is known only once the window manager has framed the
    // window, which it reports with a move.
    ApplyOuterSizeLimits();
    QMainWindow::moveEvent(event);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TopPanel && event->type() == QEvent::Resize) {
        Image->setGeometry(BannerImage::PlaceInside(TopPanel->size()));
    }
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (watched == EditWord && EditWordKeyPress(key)) return true;
        if (watched == VList && VListKeyPress(key)) return true;
    }
    if (watched == VList) VListFocusEvent(*event);
    if (watched == VList->viewport() && event->type() == QEvent::MouseButtonPress) {
        Guarded([this] { FCore.VListClick(); });
    }
    if (watched == VList->viewport() && event->type() == QEvent::ToolTip) {
        return VListToolTip(static_cast<const QHelpEvent&>(*event));
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::TypeHandedOverText(const QString& text) {
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
    Guarded([&] { FCore.TypeHandedOverText(text.toStdU16String()); });
}

void TMainForm::HandOverUnavailable(const QString& reason) {
    Guarded([&] { FCore.HandOverUnavailable(reason.toStdU16String()); });
}

// In Qt's device-independent pixels, which a scale factor has already
// scaled: the screen's available area shrinks by it, the sizes do not.
void TMainForm::PlaceOnScreen() {
    const QScreen* where = screen();
    if (!where) return;
    const QRect area = where->availableGeometry();
    const QSize frame = frameGeometry().size() - geometry().size();
    const form::Place place = form::FirstWindowPlace(
        form::InitialClientSize, {frame.width(), frame.height()},
        {area.x(), area.y(), area.width(), area.height()}, form::MinimumOuterSize);
    resize(place.width - frame.width(), place.height - frame.height());
    move(place.left, place.top);
}

// The largest size is the screens' whole area: a window made far larger
// (32000 by 32000 was asked for) only costs memory and time to paint.
void TMainForm::ApplyOuterSizeLimits() {
    const QSize frame = frameGeometry().size() - geometry().size();
    const QMargins frameMargins(0, 0, frame.width(), frame.height());
    setMinimumSize(ToQSize(form::MinimumOuterSize).shrunkBy(frameMargins));
    if (const QScreen* where = screen()) {
        setMaximumSize(where->virtualSize().shrunkBy(frameMargins).expandedTo(minimumSize()));
    }
}

// --- Handlers: each forwards to the core -------------------------------------

void TMainForm::FormCreate(QObject*) { FCore.FormCreate(); }

void TMainForm::FormShow(QObject*) { FCore.FormShow(); }

void TMainForm::ToolButton3Click(QObject* Sender) {
    if (const auto* language = LanguageOfButton(qobject_cast<QAbstractButton*>(Sender))) {
        FCore.ToolButton3Click(*language);
    }
}

void TMainForm::EditWordChange(QObject*) {
    const int caret =
        EditWord->hasSelectedText() ? EditWord->selectionStart() : EditWord->cursorPosition();
    FCore.EditWordChange(EditWord->text().toStdU16String(), caret);
}

void TMainForm::GrdColWidth(ResultGrid*) { FCore.GrdColWidth(); }

void TMainForm::FormClose(QObject*) { FCore.FormClose(); }

void TMainForm::FormDestroy(QObject*) { FCore.FormDestroy(); }

void TMainForm::TopPanelClick(QObject*) { FCore.TopPanelClick(); }
