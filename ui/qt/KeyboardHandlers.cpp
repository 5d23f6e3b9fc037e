// TMainForm's keys beside the ones its controls have of their own: Alt+1 to
// Alt+7 for the language buttons in visit order, Down and Page Down in the
// word box and Ctrl+Down there for the base form offered above the list,
// Up, Down, Enter and Escape in the suggestions, Escape in the list (unless
// a cell is being edited, when it closes the editor), Ctrl+C in the list,
// the keys that move in the list (heard for the current row's cue, with the
// list's focus coming and going), and Ctrl+Q and Ctrl+W, which close the
// window as its close button does (so the language is saved; Alt+F4 is the
// window manager's). What each key does is the form core's; here they are
// bound and named.
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QToolButton>

#include "MainFrm.h"
#include "ResultGrid.h"

void TMainForm::CreateLanguageKeys() {
    for (size_t k = 0; k < lexivane::Languages.size(); ++k) {
        const lexivane::Language& language = lexivane::Languages[k];
        QToolButton* button = ButtonOf(language);
        const QKeySequence key(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + k));
        const QString keyName = key.toString(QKeySequence::NativeText);
        button->setAccessibleDescription(tr("Target language; key %1").arg(keyName));
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this,
                [this, k] { Guarded([this, k] { FCore.LanguageKey(k); }); });
    }
}

void TMainForm::CreateCloseKeys() {
    for (const QKeyCombination key : {Qt::CTRL | Qt::Key_Q, Qt::CTRL | Qt::Key_W}) {
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
    }
}

bool TMainForm::EditWordKeyPress(const QKeyEvent& key) {
    if (key.modifiers() == Qt::ControlModifier && key.key() == Qt::Key_Down) {
        Guarded([this] { FCore.TakeBaseForm(true); });
        return true;
    }
    if (key.modifiers() != Qt::NoModifier && key.modifiers() != Qt::KeypadModifier) return false;
    if (key.key() != Qt::Key_Down && key.key() != Qt::Key_PageDown) return false;
    Guarded([this] { FCore.WordBoxDown(); });
    return true;
}

namespace {

// The keys that move the grid's current cell; the grid moves it itself, the
// core only hears that the keyboard is in use there.
bool MovesCurrentCell(int key) {
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Left:
        case Qt::Key_Right:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool TMainForm::VListKeyPress(const QKeyEvent& key) {
    if (MovesCurrentCell(key.key())) {
        Guarded([this] { FCore.VListKeyMove(); });
        return false;
    }
    if (key.matches(QKeySequence::Copy)) {
        const int row = VList->currentIndex().row();
        Guarded([this, row] { FCore.CopyRow(row); });
        return true;
    }
    if (key.key() == Qt::Key_Escape && !VList->IsEditing()) {
        Guarded([this] { FCore.GridEscape(); });
        return true;
    }
    return false;
}

void TMainForm::VListFocusEvent(const QEvent& event) {
    if (event.type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
        const bool byKey = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        Guarded([this, byKey] { FCore.VListEnter(byKey); });
    } else if (event.type() == QEvent::FocusOut) {
        Guarded([this] { FCore.VListExit(); });
    }
}

bool TMainForm::SuggestionsKeyPress(const QKeyEvent& key) {
    if (key.modifiers() != Qt::NoModifier && key.modifiers() != Qt::KeypadModifier) return false;
    switch (key.key()) {
        case Qt::Key_Up:
            Guarded([this] { FCore.SuggestionUp(); });
            return true;
        case Qt::Key_Down:
            Guarded([this] { FCore.SuggestionDown(); });
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Guarded([this] { FCore.SuggestionEnter(); });
            return true;
        case Qt::Key_Escape:
            Guarded([this] { FCore.SuggestionEscape(); });
            return true;
        default:
            return false;
    }
}
