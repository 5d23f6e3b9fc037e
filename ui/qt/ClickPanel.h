// A plain panel that reports a click: the left button pressed and released
// over it, the way a push button counts one. The banner and its panel use it.
#pragma once

#include <QWidget>

class ClickPanel : public QWidget {
    Q_OBJECT
  public:
    explicit ClickPanel(QWidget* parent = nullptr);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressed = false;
};
