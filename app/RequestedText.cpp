// See RequestedText.h.
#include "RequestedText.h"

#include <QClipboard>
#include <QGuiApplication>

// Picks the text by the request's source, with the selection falling through to the clipboard when
// it is empty; an empty clipboard gives an empty string, which still counts as a lookup, unlike
// nullopt.
std::optional<QString> RequestedText(const lexivane::LookupRequest& request) {
    using lexivane::LookupSource;
    if (request.source == LookupSource::None) return std::nullopt;
    if (request.source == LookupSource::Words) return QString::fromStdString(request.words);
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (request.source == LookupSource::Selection && clipboard->supportsSelection()) {
        const QString selected = clipboard->text(QClipboard::Selection);
        if (!selected.isEmpty()) return selected;
    }
    return clipboard->text(QClipboard::Clipboard);
}
