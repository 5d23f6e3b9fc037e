// The suggestions on the result grid's empty area: a heading line and a
// list of the headwords offered, each with its translation ("T-shirt —
// T-Shirt n"). It lies over the grid's viewport below the blank row and
// follows its size. What the keys and a click do is the form core's: the
// panel hands them on and shows what it is told.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "WordSearch.h"

class QKeyEvent;
class QLabel;
class QListWidget;

class SuggestionPanel : public QWidget {
    Q_OBJECT
  public:
    // A key pressed in the list; returns true when it was taken.
    using KeyHandler = std::function<bool(const QKeyEvent& key)>;
    using ClickHandler = std::function<void(int index)>;

    // `viewport` is the grid's; `blankRowHeight` is left free above.
    SuggestionPanel(QWidget* viewport, std::function<int()> blankRowHeight);

    // Hidden when there are no suggestions.
    void Show(const QString& heading, const std::vector<lexivane::SearchRow>& suggestions);
    // Marks a suggestion and takes the focus.
    void Mark(int index);

    QLabel* Heading = nullptr;
    QListWidget* List = nullptr;
    KeyHandler OnKey;
    ClickHandler OnClick;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FitViewport();

    std::function<int()> BlankRowHeight;
};
