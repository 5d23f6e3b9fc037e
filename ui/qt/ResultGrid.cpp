// See ResultGrid.h.
#include "ResultGrid.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <cstdlib>

#include "FormMetrics.h"

namespace form = lexivane::form;
using lexivane::GridScroll;

// The model and the delegate are children of the grid, which destroys them with itself. The model
// goes in first, because the two columns exist, and can be given widths, only once it is set.
ResultGrid::ResultGrid(QWidget* parent)
    : QTableView(parent), FRows(new ResultModel(this)), FDelegate(new ResultDelegate(this)) {
    setModel(FRows);
    setItemDelegate(FDelegate);
    ApplyViewSettings();
    ApplyInitialColumnWidths();
    // The refit resizes column 1 and so raises this signal again; the second pass finds the width
    // right and stops there.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this] { KeepValueColumnFitted(); });
    ConnectScrollBar();
    // A search replaces the rows and shows them from the first.
    connect(FRows, &QAbstractItemModel::rowsRemoved, this, [this] { LastRow.LetGo(); });
    connect(FRows, &QAbstractItemModel::rowsInserted, this, [this] { LastRow.LetGo(); });
}

// Keeps the hold on the last row in step with the scroll bar. The bar raises actionTriggered
// before its value changes, so the hold already knows the request when the view moves.
void ResultGrid::ConnectScrollBar() {
    QScrollBar* bar = verticalScrollBar();
    // Raised by the bar's own use and by VScroll's.
    connect(bar, &QAbstractSlider::actionTriggered, this, [this](int action) {
        switch (action) {
            case QAbstractSlider::SliderSingleStepSub:
                LastRow.Scrolled(GridScroll::LineUp);
                break;
            case QAbstractSlider::SliderSingleStepAdd:
                LastRow.Scrolled(GridScroll::LineDown);
                break;
            case QAbstractSlider::SliderToMinimum:
                LastRow.Scrolled(GridScroll::Top);
                break;
            case QAbstractSlider::SliderToMaximum:
                LastRow.Scrolled(GridScroll::Bottom);
                break;
            default:
                // Page steps and moves of the thumb ask for some other place in the list, so the
                // end is no longer followed.
                LastRow.LetGo();
        }
        if (focusPolicy() != Qt::NoFocus && isEnabled()) setFocus(Qt::MouseFocusReason);
    });
    // Rows drawn taller make the range longer; a held view follows its end.
    connect(bar, &QAbstractSlider::rangeChanged, this, [this, bar](int, int maximum) {
        // If the maximum grows from 40 to 43 while the end is held, the value goes to 43 too.
        // setValue raises no actionTriggered, so this correction neither releases the hold nor
        // takes the focus.
        if (LastRow.Held()) bar->setValue(maximum);
    });
}

void ResultGrid::ApplyViewSettings() {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    // Fixed stops the user from resizing sections; setColumnWidth still works for the program.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(form::DefaultRowHeight);
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::SelectedClicked);
    setTabKeyNavigation(false);  // Tab leaves the grid for the next control
    verticalScrollBar()->setTracking(false);
    // Whole rows, as the wheel and the scroll requests count them; some
    // styles would scroll by pixels.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

void ResultGrid::ApplyInitialColumnWidths() {
    setColumnWidth(0, form::InitialKeyWidth);
    setColumnWidth(1, form::InitialValueWidth);
}

// On a visible grid the first call already refits column 1 through sectionResized. The second is
// for a grid not yet shown, where KeepValueColumnFitted does nothing.
void ResultGrid::SetKeyColumnWidth(int width) {
    setColumnWidth(0, width);
    setColumnWidth(1, form::ValueColumnWidth(viewport()->width(), width));
}

// Before the grid is shown its viewport may not have its final width, so fitting waits for
// showEvent. The comparison with the target is what ends the chain of resize signals, and it makes
// the repeated calls from the event handlers cheap.
void ResultGrid::KeepValueColumnFitted() {
    if (!isVisible()) return;
    const int target = form::ValueColumnWidth(viewport()->width(), columnWidth(0));
    if (columnWidth(1) != target) setColumnWidth(1, target);
}

void ResultGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    KeepValueColumnFitted();
}

bool ResultGrid::viewportEvent(QEvent* event) {
    // The base class goes first, so that its own handling of the resize is done before the column
    // is fitted.
    const bool result = QTableView::viewportEvent(event);
    if (event->type() == QEvent::Resize) KeepValueColumnFitted();
    return result;
}

void ResultGrid::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    KeepValueColumnFitted();
}

void ResultGrid::wheelEvent(QWheelEvent* event) {
    // A purely sideways wheel keeps the view's own handling.
    if (event->angleDelta().y() == 0) return QTableView::wheelEvent(event);
    HandleWheel(event->angleDelta().y());
    event->accept();
}

// With nothing left over from before, a delta of -240 gives -2 and two steps down; two deltas of
// 60 give no step and then one step up.
bool ResultGrid::HandleWheel(int angleDelta) {
    const int notches = Notches.Add(angleDelta);
    for (int notch = 0; notch < std::abs(notches); ++notch) WheelNotch(notches < 0);
    return true;
}

// The handler is asked anew for each notch, so it may take one and leave the next to the grid. An
// unset handler leaves handled false, and the row moves.
void ResultGrid::WheelNotch(bool down) {
    bool handled = false;
    const WheelHandler& handler = down ? OnMouseWheelDown : OnMouseWheelUp;
    if (handler) handler(handled);
    if (!handled) MoveCurrentRow(down ? 1 : -1);
}

void ResultGrid::MoveCurrentRow(int by) {
    // With no current cell the grid stands on its first one.
    const QModelIndex current = currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    const int column = current.isValid() ? current.column() : 0;
    // The model keeps a blank row when it is empty, so the upper bound is not below 0. With 10
    // rows, a step down from row 9 gives 10, which is cut back to 9.
    const int next = qBound(0, row + by, model()->rowCount() - 1);
    // At either end the view and the hold on the last row stay as they are. Without a current cell
    // the step goes on even when next is 0, so that a step up makes the first row current.
    if (current.isValid() && next == row) return;
    const QModelIndex target = model()->index(next, column);
    setCurrentIndex(target);
    scrollTo(target, EnsureVisible);
}

void ResultGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // Released before the view moves, so that a change of range during the scroll cannot pull it
    // back to the end.
    LastRow.LetGo();
    QTableView::scrollTo(index, hint);
}

// Goes through triggerAction rather than setValue, because the actionTriggered handler in
// ConnectScrollBar is what updates the hold and takes the focus.
void ResultGrid::VScroll(GridScroll request) {
    QScrollBar* bar = verticalScrollBar();
    switch (request) {
        case GridScroll::LineUp:
            bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
            break;
        case GridScroll::LineDown:
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            break;
        case GridScroll::Top:
            bar->triggerAction(QAbstractSlider::SliderToMinimum);
            break;
        case GridScroll::Bottom:
            bar->triggerAction(QAbstractSlider::SliderToMaximum);
            break;
    }
}

void ResultGrid::SetEmptyText(const QString& text) {
    if (text == FEmptyText) return;
    FEmptyText = text;
    viewport()->update();
}

void ResultGrid::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    // Drawn after the cells, which would otherwise cover it. Its painter is gone by the time the
    // one below opens on the same viewport.
    PaintCurrentRowCue();
    if (FEmptyText.isEmpty() || FRows->Count() > 0) return;
    constexpr int Margin = 8;
    // Starts below the blank row: in a viewport of 300 by 200 with a row height of 20, the text
    // gets 284 by 164 from the point (8, 28).
    QRect area = viewport()->rect().adjusted(Margin, rowHeight(0) + Margin, -Margin, -Margin);
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, FEmptyText);
}

void ResultGrid::ShowCurrentRowCue(bool shown) {
    if (shown == RowCue) return;
    RowCue = shown;
    viewport()->update();
}

void ResultGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // The view repaints only the current cell; the cue spans the row.
    if (RowCue) viewport()->update();
}

// The classic dotted focus rectangle, dots and gaps a pixel each, as the
// Win32 grid's DrawFocusRect draws it. Not the style's own focus frame: some
// styles fill the cell inside it, which reads as the selection colour the
// grid does not have. Black, as the bands are always pale.
void ResultGrid::PaintCurrentRowCue() {
    const QModelIndex current = currentIndex();
    if (!RowCue || !current.isValid()) return;
    const QRect row = visualRect(model()->index(current.row(), 0))
                          .united(visualRect(model()->index(current.row(), 1)));
    if (!row.isValid()) return;
    QPen dots(Qt::black, 1);
    // A cosmetic pen keeps its width under display scaling, and the dash pattern counts in pen
    // widths.
    dots.setCosmetic(true);
    dots.setDashPattern({1, 1});
    QPainter painter(viewport());
    painter.setPen(dots);
    painter.setBrush(Qt::NoBrush);
    // An outline one pixel wide reaches one pixel past the rectangle's size, so for a row 300 wide
    // from 0 the right edge falls on 299, inside the row.
    painter.drawRect(row.adjusted(0, 0, -1, -1));
}

void ResultGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const bool toNext = hint == QAbstractItemDelegate::EditNextItem;
    const bool toPrevious = hint == QAbstractItemDelegate::EditPreviousItem;
    // Tab and Shift+Tab arrive as the next and previous hints. NoHint closes the editor without
    // opening a neighbour; other hints pass unchanged. The focus moves only afterwards, so that it
    // sets out from the grid and not from the closing editor.
    QTableView::closeEditor(editor, toNext || toPrevious ? QAbstractItemDelegate::NoHint : hint);
    if (toNext || toPrevious) focusNextPrevChild(toNext);
}
