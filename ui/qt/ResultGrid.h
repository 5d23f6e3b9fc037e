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
#include "LastRowHold.h"
#include "ResultDelegate.h"
#include "ResultModel.h"
#include "WheelNotches.h"

class ResultGrid : public QTableView {
    Q_OBJECT
  public:
    // A wheel handler sets Handled to stop the grid's own step.
    using WheelHandler = std::function<void(bool& Handled)>;

    explicit ResultGrid(QWidget* parent = nullptr);

    ResultModel* Rows() const { return FRows; }
    ResultDelegate* Delegate() const { return FDelegate; }

    // The key column's width; the value column follows it
    // (form::ValueColumnWidth).
    void SetKeyColumnWidth(int width);

    // A scroll request (FormView.h), as a scroll bar makes it. It moves the
    // view, not the current row, and takes the keyboard focus when the grid
    // can have it, as the scroll bar's own use does. The bottom is kept
    // shown while the rows drawn settle their heights (LastRowHold.h).
    void VScroll(lexivane::GridScroll request);
    // Keys, clicks and the program bring a row into view through here; that
    // lets go of the last row.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

    // The focus cue around the current row's cells, a dotted rectangle; it
    // follows the current row.
    void ShowCurrentRowCue(bool shown);
    bool CurrentRowCueShown() const { return RowCue; }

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
    QString EmptyText() const { return FEmptyText; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The client width also changes when the vertical scroll bar comes or
    // goes, without the grid itself changing size.
    bool viewportEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    // Tab in a cell's editor leaves the grid, as Tab in the grid does, rather
    // than editing the next cell: Tab goes between the grid and the word box
    // only.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

  private:
    void ApplyViewSettings();
    void ApplyInitialColumnWidths();
    // Resets column 1 to form::ValueColumnWidth when it is not that already;
    // column 0 is left to the program.
    void KeepValueColumnFitted();
    void WheelNotch(bool down);
    void MoveCurrentRow(int by);
    void ConnectScrollBar();
    void PaintCurrentRowCue();

    ResultModel* FRows;
    ResultDelegate* FDelegate;
    lexivane::WheelNotches Notches;
    lexivane::LastRowHold LastRow;
    bool RowCue = false;
    QString FEmptyText;
};
