// See SimpleStatusBar.h.
#include "SimpleStatusBar.h"

#include <QLabel>

#include "FormMetrics.h"

SimpleStatusBar::SimpleStatusBar(QWidget* parent) : QStatusBar(parent), label(new QLabel(this)) {
    setFixedHeight(lexivane::form::StatusBarHeight);
    label->setObjectName(QStringLiteral("StatusText"));
    label->setAccessibleName(tr("Status"));
    addWidget(label, 1);
}

QString SimpleStatusBar::SimpleText() const { return label->text(); }

void SimpleStatusBar::SetSimpleText(const QString& text) {
    label->setText(text);
    label->setAccessibleDescription(text);
}
