// A status bar showing one simple text across its width, 20 pixels high.
// The text is a label of its own rather than a status message, so hovering
// over other widgets never clears it and screen readers can name it.
#pragma once

#include <QStatusBar>

class QLabel;

class SimpleStatusBar : public QStatusBar {
    Q_OBJECT
  public:
    static constexpr int Height = 20;

    explicit SimpleStatusBar(QWidget* parent = nullptr);

    QString SimpleText() const;
    void SetSimpleText(const QString& text);

  private:
    QLabel* label;
};
