// TMainForm's keys beside the ones its controls have of their own: Alt+1 to
// Alt+7 press the language buttons in visit order (a hidden button's key
// does nothing), Down and Page Down in the word box go to the list's first
// row, Escape in the list (with no cell being edited) goes back to the word
// box with its text selected, so the next letter starts a new word, and
// Ctrl+C in the list copies the current row.
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QToolButton>

#include "GuardedCall.h"
#include "MainFrm.h"
#include "ResultGrid.h"
#include "RowCopy.h"

void TMainForm::CreateLanguageKeys() {
    for (size_t k = 0; k < lexivane::Languages.size(); ++k) {
        const lexivane::Language& language = lexivane::Languages[k];
        QToolButton* button = ButtonOf(language);
        const QKeySequence key(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + k));
        const QString keyName = key.toString(QKeySequence::NativeText);
        button->setToolTip(tr("%1 (%2)").arg(QLatin1String(language.name), keyName));
        button->setAccessibleDescription(tr("Target language; key %1").arg(keyName));
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, [button] {
            // The flags take no focus, so the key is their only keyboard way.
            if (!button->isHidden()) button->click();
        });
    }
}

bool TMainForm::EditWordKeyPress(const QKeyEvent& key) {
    if (key.modifiers() != Qt::NoModifier && key.modifiers() != Qt::KeypadModifier) return false;
    if (key.key() != Qt::Key_Down && key.key() != Qt::Key_PageDown) return false;
    VList->setFocus(Qt::TabFocusReason);
    VList->setCurrentIndex(VList->model()->index(0, 0));
    VList->scrollToTop();
    return true;
}

bool TMainForm::VListKeyPress(const QKeyEvent& key) {
    if (key.matches(QKeySequence::Copy)) {
        const QString row = RowText(*VList->Rows(), VList->currentIndex().row(), RowPart::Row);
        if (!row.isEmpty()) CopyToClipboard(row);
        return true;
    }
    if (key.key() == Qt::Key_Escape && !VList->IsEditing()) {
        EditWord->setFocus(Qt::ShortcutFocusReason);
        EditWord->selectAll();
        return true;
    }
    return false;
}
