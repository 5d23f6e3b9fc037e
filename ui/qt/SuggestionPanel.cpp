// The Qt suggestion panel of SuggestionPanel.h: its heading and list laid
// over the grid's viewport, kept to the viewport's size, and the keys and
// clicks handed on to the form core.
#include "SuggestionPanel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "FormTexts.h"

// Builds a child widget over the grid's viewport, hidden until Show is given a heading that is not
// empty. Show refills the list and fits the panel; Mark picks a row and moves the keyboard to the
// list. From then on the event filter offers key presses to OnKey before the list sees them, and a
// click reports its row through OnClick. Either handler may be unset.
SuggestionPanel::SuggestionPanel(QWidget* viewport, std::function<int()> blankRowHeight)
    : QWidget(viewport), BlankRowHeight(std::move(blankRowHeight)) {
    setObjectName(QStringLiteral("Suggestions"));
    setAutoFillBackground(true);
    Heading = new QLabel;
    Heading->setWordWrap(true);
    List = new QListWidget;
    List->setObjectName(QStringLiteral("SuggestionList"));
    List->setAccessibleName(tr("Suggestions"));
    List->setAccessibleDescription(
        tr("Up and Down: choose. Enter or a click: take it. Escape: back to the word"));
    List->setFrameShape(QFrame::NoFrame);
    List->setTextElideMode(Qt::ElideRight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 4, 8, 4);
    column->addWidget(Heading);
    column->addWidget(List, 1);
    Heading->setBuddy(List);
    connect(List, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (OnClick) OnClick(List->row(item));
    });
    List->installEventFilter(this);
    viewport->installEventFilter(this);
    hide();
}

void SuggestionPanel::Show(const QString& heading,
                           const std::vector<lexivane::SearchRow>& suggestions) {
    // Read before anything is hidden: a hidden list loses the focus, and the test at the end would
    // fail.
    const bool hadFocus = List->hasFocus();
    List->clear();
    for (const lexivane::SearchRow& suggestion : suggestions) {
        const QString line = QString::fromStdU16String(lexivane::SuggestionLine(suggestion));
        // Built with the list as parent, the item appends itself and belongs to the list, so
        // clear() deletes it.
        auto* item = new QListWidgetItem(line, List);
        item->setToolTip(line);
    }
    Heading->setText(heading);
    // A heading alone says why nothing is offered.
    setVisible(!heading.isEmpty());
    // The event filter skips resizes while the panel is hidden, so the size may be out of date
    // here.
    if (!heading.isEmpty()) FitViewport();
    // The list going away must not leave the focus nowhere.
    if (hadFocus && suggestions.empty()) parentWidget()->setFocus();
}

void SuggestionPanel::Mark(int index) {
    List->setCurrentRow(index);
    List->setFocus(Qt::OtherFocusReason);
}

void SuggestionPanel::FitViewport() {
    const int top = BlankRowHeight();
    // With a blank row of 20 and a viewport 300 high, the panel gets 280; a viewport lower than
    // the row gives 0, not a negative height.
    setGeometry(0, top, parentWidget()->width(), std::max(0, parentWidget()->height() - top));
    raise();
}

bool SuggestionPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) FitViewport();
    // Returning true keeps the key from the list; a key OnKey declines still moves through the
    // list as usual.
    if (watched == List && event->type() == QEvent::KeyPress && OnKey &&
        OnKey(static_cast<const QKeyEvent&>(*event))) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
