// See ResultGrid.h.
#include "ResultGrid.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "FormMetrics.h"

namespace form = lexivane::form;
using lexivane::GridScroll;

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

void ResultGrid::applyInitialColumnWidths() {
    setColumnWidth(0, form::InitialKeyWidth);
    setColumnWidth(1, form::InitialValueWidth);
}

void ResultGrid::SetKeyColumnWidth(int width) {
    setColumnWidth(0, width);
    setColumnWidth(1, form::ValueColumnWidth(viewport()->width(), width));
}

void ResultGrid::keepValueColumnFitted() {
    if (!isVisible()) return;
    const int target = form::ValueColumnWidth(viewport()->width(), columnWidth(0));
    if (columnWidth(1) != target) setColumnWidth(1, target);
}

void ResultGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    keepValueColumnFitted();
}

bool ResultGrid::viewportEvent(QEvent* event) {
    const bool result = QTableView::viewportEvent(event);
    if (event->type() == QEvent::Resize) keepValueColumnFitted();
    return result;
}

void ResultGrid::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    keepValueColumnFitted();
}

void ResultGrid::wheelEvent(QWheelEvent* event) {
    // A purely sideways wheel keeps the view's own handling.
    if (event->angleDelta().y() == 0) return QTableView::wheelEvent(event);
    HandleWheel(event->angleDelta().y());
    event->accept();
}

bool ResultGrid::HandleWheel(int angleDelta) {
    constexpr int Notch = 120;
    wheelAccumulator += angleDelta;
    while (qAbs(wheelAccumulator) >= Notch) {
        const bool down = wheelAccumulator < 0;
        wheelAccumulator += down ? Notch : -Notch;
        wheelNotch(down);
    }
    return true;
}

void ResultGrid::wheelNotch(bool down) {
    bool handled = false;
    const WheelHandler& handler = down ? OnMouseWheelDown : OnMouseWheelUp;
    if (handler) handler(handled);
    if (!handled) moveCurrentRow(down ? 1 : -1);
}

void ResultGrid::moveCurrentRow(int by) {
    // With no current cell the grid stands on its first one.
    const QModelIndex current = currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    const int column = current.isValid() ? current.column() : 0;
    const int next = qBound(0, row + by, model()->rowCount() - 1);
    if (current.isValid() && next == row) return;
    const QModelIndex target = model()->index(next, column);
    setCurrentIndex(target);
    scrollTo(target, EnsureVisible);
}

void ResultGrid::VScroll(GridScroll request) {
    if (focusPolicy() != Qt::NoFocus && isEnabled()) setFocus(Qt::OtherFocusReason);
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
    if (text == emptyText) return;
    emptyText = text;
    viewport()->update();
}

void ResultGrid::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    if (emptyText.isEmpty() || rows->Count() > 0) return;
    constexpr int Margin = 8;
    QRect area = viewport()->rect().adjusted(Margin, rowHeight(0) + Margin, -Margin, -Margin);
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, emptyText);
}
