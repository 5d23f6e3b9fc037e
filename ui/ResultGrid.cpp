// See ResultGrid.h.
#include "ResultGrid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QWheelEvent>

// Sets up a two-column table view over its own model and delegate, and keeps the second column
// filling what the first leaves of the viewport. Showing, resizing and any change of a column's
// width all end in the same fitting step. The model is set before the widths because the columns
// exist only once it is there. Wheel turns go to the optional handlers first and reach the table
// only if these leave them unhandled.
ResultGrid::ResultGrid(QWidget* parent)
    : QTableView(parent), rows(new ResultModel(this)), delegate(new ResultDelegate(this)) {
    setModel(rows);
    setItemDelegate(delegate);
    applyViewSettings();
    applyInitialColumnWidths();
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this] { keepValueColumnFitted(); });
}

void ResultGrid::applyViewSettings() {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    // Fixed stops the user and automatic layout from resizing columns; setColumnWidth still works.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(DefaultRowHeight);
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::SelectedClicked);
    setTabKeyNavigation(false);  // Tab leaves the grid for the next control
    verticalScrollBar()->setTracking(false);
}

void ResultGrid::applyInitialColumnWidths() {
    setColumnWidth(0, InitialKeyWidth);
    setColumnWidth(1, InitialValueWidth);
}

void ResultGrid::keepValueColumnFitted() {
    // Before the grid is shown its viewport width is not settled; showEvent runs this again.
    if (!isVisible()) return;
    const int target = viewport()->width() - ValueColumnSlack;
    // Ends the recursion: setColumnWidth raises sectionResized, which calls this method again.
    // With a viewport of 362 and a key column of 100, the value column becomes 260, and the nested
    // call finds 360 and returns.
    if (columnWidth(0) + columnWidth(1) == target) return;
    setColumnWidth(1, qMax(0, target - columnWidth(0)));
}

void ResultGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    keepValueColumnFitted();
}

void ResultGrid::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    keepValueColumnFitted();
}

void ResultGrid::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    bool handled = false;
    // An unset handler tests false, and a purely horizontal turn has a delta of 0, so both fall
    // through to the table's own scrolling.
    if (delta < 0 && OnMouseWheelDown) OnMouseWheelDown(handled);
    if (delta > 0 && OnMouseWheelUp) OnMouseWheelUp(handled);
    if (handled) return event->accept();
    QTableView::wheelEvent(event);
}
