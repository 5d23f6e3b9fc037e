// See WidestText.h. Without kerning, a text's width is the sum of its
// characters' advances up to rounding and ligatures (which only narrow it).
#include "WidestText.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

#include "WidestHeadword.h"

namespace {

const lexivane::LatinAdvances& AdvancesOf(const QFont& font) {
    static QHash<QString, lexivane::LatinAdvances> tables;
    const QString key = font.key();
    auto found = tables.constFind(key);
    if (found != tables.constEnd()) return *found;
    const QFontMetricsF metrics(font);
    lexivane::LatinAdvances table{};
    for (int c = 0; c < 256; ++c) table[c] = metrics.horizontalAdvance(QChar(c));
    return *tables.insert(key, table);
}

}  // namespace

lexivane::HeadwordWidth WidestHeadwordIn(const QFont& font,
                                         const std::vector<lexivane::SearchRow>& rows) {
    const QFontMetrics metrics(font);
    return lexivane::FindWidestHeadword(rows, AdvancesOf(font), [&](std::u16string_view text) {
        return metrics.horizontalAdvance(
            QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
    });
}
