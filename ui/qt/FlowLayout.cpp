// Row-wrapping layout; see FlowLayout.h.
#include "FlowLayout.h"

#include <QWidget>

FlowLayout::FlowLayout(QWidget* parent) : QLayout(parent) { setSpacing(0); }

// The layout owns its items, though not the widgets they hold; takeAt returns nullptr once the
// list is empty, which ends the loop.
FlowLayout::~FlowLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem* item) { Items.append(item); }

int FlowLayout::count() const { return static_cast<int>(Items.size()); }

// QList::value gives nullptr for an index out of range, which is how Qt's walks over a layout find
// its end.
QLayoutItem* FlowLayout::itemAt(int index) const { return Items.value(index); }

QLayoutItem* FlowLayout::takeAt(int index) {
    if (index < 0 || index >= Items.size()) return nullptr;
    return Items.takeAt(index);
}

Qt::Orientations FlowLayout::expandingDirections() const { return {}; }

bool FlowLayout::hasHeightForWidth() const { return true; }

// The zero height does no harm, since Arrange reads only the rectangle's position and width.
int FlowLayout::heightForWidth(int width) const { return Arrange(QRect(0, 0, width, 0), false); }

QSize FlowLayout::minimumSize() const {
    // One item per row is the narrowest the layout can go.
    QSize size;
    for (const QLayoutItem* item : Items) {
        if (!item->isEmpty()) size = size.expandedTo(item->minimumSize());
    }
    const QMargins m = contentsMargins();
    return size.grownBy(m);
}

QSize FlowLayout::sizeHint() const {
    // Everything on one row.
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : Items) {
        if (item->isEmpty()) continue;
        width += item->sizeHint().width() + (width > 0 ? spacing() : 0);
        height = qMax(height, item->sizeHint().height());
    }
    return QSize(width, height).grownBy(contentsMargins());
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    Arrange(rect, true);
}

int FlowLayout::Arrange(const QRect& rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = qMax(0, spacing());
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    for (QLayoutItem* item : Items) {
        if (item->isEmpty()) continue;
        const QSize size = item->sizeHint();
        // The first item of a row is placed even when it is wider than the area; wrapping it would
        // only leave an empty row above.
        const bool rowStarted = x > area.x();
        // QRect::right() is the last pixel inside, hence the 1: in an area from 0 of width 100, an
        // item 40 wide at x 60 just fits, and one 41 wide wraps.
        if (rowStarted && x + size.width() > area.right() + 1) {
            x = area.x();
            y += rowHeight + gap;
            rowHeight = 0;
        }
        if (apply) item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + gap;
        rowHeight = qMax(rowHeight, size.height());
    }
    // y began below the top margin, so only the bottom one is added: two rows of 20 with margins
    // of 5 and no gap give 25 + 20 + 5 = 50.
    return y + rowHeight - rect.y() + contentsMargins().bottom();
}
