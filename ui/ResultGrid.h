// The two-column result grid: no headers, no grid lines, rows 20 pixels high
// by default, the value column kept at the client width less the key column
// less 2 pixels, in-place editing by typing, F2 or a click on the selected
// cell, and a vertical scroll bar that moves the rows only when its thumb is
// released. The cells are painted by the delegate; the wheel first asks the
// window's handlers before taking its own step.
#pragma once

#include <QTableView>
#include <functional>

#include "ResultDelegate.h"
#include "ResultModel.h"

class ResultGrid : public QTableView {
    Q_OBJECT
public:
    // A wheel handler sets Handled to stop the grid's own step.
    using WheelHandler = std::function<void(bool& Handled)>;

    static constexpr int DefaultRowHeight = 20;
    static constexpr int InitialKeyWidth = 0;
    static constexpr int InitialValueWidth = 360;
    static constexpr int ValueColumnSlack = 2;

    explicit ResultGrid(QWidget* parent = nullptr);

    ResultModel* Rows() const { return rows; }
    ResultDelegate* Delegate() const { return delegate; }

    WheelHandler OnMouseWheelDown;
    WheelHandler OnMouseWheelUp;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void applyViewSettings();
    void applyInitialColumnWidths();
    // Resets column 1 to client width - column 0 - 2 when the two do not
    // already add up to that; column 0 is left to the program.
    void keepValueColumnFitted();

    ResultModel* rows;
    ResultDelegate* delegate;
};
