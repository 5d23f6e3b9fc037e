// A status bar showing one simple text across its width, of the height in
// FormMetrics.h.
// The text is a label of its own rather than a status message, so hovering
// over other widgets never clears it and screen readers can name it.
#pragma once

#include <QStatusBar>

class QLabel;

class SimpleStatusBar : public QStatusBar {
    Q_OBJECT
  public:
    explicit SimpleStatusBar(QWidget* parent = nullptr);

    QString SimpleText() const;
    void SetSimpleText(const QString& text);

  private:
    QLabel* Label;
};
