// What a window test needs of the sample data without a fixture folder: the
// sample index image for TMainFormOptions, and rows written as "key=value"
// (split at the first "=") for filling the grid by hand.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <cstdint>
#include <span>
#include <vector>

#include "BuiltInIndex.h"
#include "MainFormOptions.h"
#include "WordSearch.h"

#ifndef LEXIVANE_SAMPLE_DIR
#error "LEXIVANE_SAMPLE_DIR must name the compiled sample data"
#endif

inline std::span<const uint8_t> SampleIndexImage() {
    static const QByteArray image = [] {
        QFile file(QStringLiteral(LEXIVANE_SAMPLE_DIR "/index.img"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return {reinterpret_cast<const uint8_t*>(image.constData()),
            static_cast<std::size_t>(image.size())};
}

// The program's defaults: the Files folder beside the test (the program's
// own definitions files), the user's settings and the index image built in.
inline TMainFormOptions SampleOptions() {
    TMainFormOptions options;
    options.IndexImage = lexivane::BuiltInIndexImage();
    options.IndexImageOutlivesWindow = true;
    return options;
}

inline std::vector<lexivane::SearchRow> KeyValueRows(const QStringList& keyValues) {
    std::vector<lexivane::SearchRow> rows;
    for (const QString& keyValue : keyValues) {
        const qsizetype split = keyValue.indexOf(QLatin1Char('='));
        rows.emplace_back(keyValue.left(split < 0 ? keyValue.size() : split).toStdU16String(),
                          split < 0 ? std::u16string() : keyValue.mid(split + 1).toStdU16String());
    }
    return rows;
}
