// A plain panel that reports a click: the left button pressed and released
// over it, the way a push button counts one. A double-click is one click:
// its second press starts none, so the banner opens the home page once for
// it. The banner and its panel use it.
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
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    bool Pressed = false;
};
