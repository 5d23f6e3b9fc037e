// Estimates come from a table of Latin-1 character advances built once per
// font. Without kerning, a text's width is the sum of its characters'
// advances up to rounding and ligatures (which only narrow it); texts with
// other characters are always measured exactly.
#include "WidestText.h"

#include <QFontMetricsF>
#include <QHash>
#include <array>
#include <limits>
#include <vector>

namespace {

using AdvanceTable = std::array<qreal, 256>;

// Room for rounding and a kerning pair or two: a text whose estimate is
// this far below the widest exact width cannot be the widest.
constexpr qreal EstimateSlack = 4.0;
constexpr qreal Unknown = std::numeric_limits<qreal>::infinity();

const AdvanceTable& AdvancesOf(const QFont& font) {
    static QHash<QString, AdvanceTable> tables;
    const QString key = font.key();
    auto found = tables.constFind(key);
    if (found != tables.constEnd()) return *found;
    const QFontMetricsF metrics(font);
    AdvanceTable table{};
    for (int c = 0; c < 256; ++c) table[c] = metrics.horizontalAdvance(QChar(c));
    return *tables.insert(key, table);
}

qreal Estimate(const AdvanceTable& advances, std::u16string_view text) {
    qreal width = 0;
    for (char16_t c : text) {
        if (c > 0xFF) return Unknown;
        width += advances[c];
    }
    return width;
}

int Exact(const QFontMetrics& metrics, std::u16string_view text) {
    return metrics.horizontalAdvance(
        QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace

WidestText FindWidestText(const QFont& font, int count,
                          const std::function<std::u16string_view(int)>& textAt) {
    const AdvanceTable& advances = AdvancesOf(font);
    const QFontMetrics exact(font);
    std::vector<qreal> estimates(static_cast<size_t>(std::max(count, 0)));
    qreal widestEstimate = -1;
    int widestRow = -1;
    for (int row = 0; row < count; ++row) {
        estimates[row] = Estimate(advances, textAt(row));
        if (estimates[row] > widestEstimate) {
            widestEstimate = estimates[row];
            widestRow = row;
        }
    }
    if (widestRow < 0) return {};
    WidestText widest{Exact(exact, textAt(widestRow)), widestRow};
    for (int row = 0; row < count; ++row) {
        if (row == widestRow || estimates[row] + EstimateSlack < widest.width) continue;
        const int width = Exact(exact, textAt(row));
        if (width > widest.width) widest = {width, row};
    }
    return widest;
}
