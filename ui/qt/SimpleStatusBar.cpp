// See SimpleStatusBar.h.
#include "SimpleStatusBar.h"

#include <QLabel>

#include "FormMetrics.h"

// The shown text is held only in the stretched label, so SimpleText reads it back from there, and
// each change also renews the description a screen reader gets.
SimpleStatusBar::SimpleStatusBar(QWidget* parent) : QStatusBar(parent), Label(new QLabel(this)) {
    setFixedHeight(lexivane::form::StatusBarHeight);
    Label->setObjectName(QStringLiteral("StatusText"));
    Label->setAccessibleName(tr("Status"));
    addWidget(Label, 1);
}

QString SimpleStatusBar::SimpleText() const { return Label->text(); }

void SimpleStatusBar::SetSimpleText(const QString& text) {
    Label->setText(text);
    Label->setAccessibleDescription(text);
}
