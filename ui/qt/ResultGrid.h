// The two-column result grid: no headers, no grid lines, rows of the default
// height, the value column kept at the client width less the key column less
// a little slack (sizes in FormMetrics.h), in-place editing by typing, F2 or a click on the
// selected cell, and a vertical scroll bar that moves the rows only when its thumb is released. The
// cells are painted by the delegate. The wheel moves the current row a row at a time, after asking
// the window's handlers first; it does not scroll by pixels.
#pragma once

#include <QTableView>
#include <functional>

#include "FormView.h"
#include "ResultDelegate.h"
#include "ResultModel.h"

class ResultGrid : public QTableView {
    Q_OBJECT
  public:
    // A wheel handler sets Handled to stop the grid's own step.
    using WheelHandler = std::function<void(bool& Handled)>;

    explicit ResultGrid(QWidget* parent = nullptr);

    ResultModel* Rows() const { return rows; }
    ResultDelegate* Delegate() const { return delegate; }

    // The key column's width; the value column follows it
    // (form::ValueColumnWidth).
    void SetKeyColumnWidth(int width);

    // A scroll request (FormView.h), as a scroll bar makes it. It moves the
    // view, not the current row, and takes the keyboard focus when the grid
    // can have it.
    void VScroll(lexivane::GridScroll request);

    // The grid's wheel handling for a vertical angle delta (120 a notch,
    // positive away from the user): for each whole notch gathered, the
    // wheel-down or wheel-up handler, then, unless it set Handled, the
    // current row moves one down or up and is scrolled into view. Always
    // handles the wheel: part of a notch is kept for the next event.
    bool HandleWheel(int angleDelta);

    WheelHandler OnMouseWheelDown;
    WheelHandler OnMouseWheelUp;

    // Whether a cell's in-place editor is open.
    bool IsEditing() const { return state() == EditingState; }

    // A text drawn on the list's empty area while it holds no rows (below
    // the blank row, which stays as it is); "" for none.
    void SetEmptyText(const QString& text);
    QString EmptyText() const { return emptyText; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The client width also changes when the vertical scroll bar comes or
    // goes, without the grid itself changing size.
    bool viewportEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    void applyViewSettings();
    void applyInitialColumnWidths();
    // Resets column 1 to form::ValueColumnWidth when it is not that already;
    // column 0 is left to the program.
    void keepValueColumnFitted();
    void wheelNotch(bool down);
    void moveCurrentRow(int by);

    ResultModel* rows;
    ResultDelegate* delegate;
    int wheelAccumulator = 0;
    QString emptyText;
};
