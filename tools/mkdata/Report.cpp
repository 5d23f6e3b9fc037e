// Formatting of the compile report, one block per output file.
#include "Report.h"

#include <cstdio>

#include "Format.h"

namespace lexivane::tools {
namespace {

// Builds the report as one string: the index totals, the skipped WordNet lines if there were some,
// then for each language its statistics, sharing mode, last record offset and notes. Lines of
// numbers go through a printf-style helper with a 256-byte buffer, which cuts a result after 255
// characters; locations and notes, whose length is open, are joined as std::string instead.
// Arguments to that helper must match their format codes, so strings are passed to it as c_str().
std::string Line(const char* format, auto... values) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

std::string NotesBlock(const Notes& notes) {
    std::string text;
    // Kinds are visited by number, so notes appear in the order of the enum's values; without
    // notes the block is an empty string.
    for (size_t k = 0; k < NoteKindCount; ++k) {
        const NoteKind kind = static_cast<NoteKind>(k);
        const NoteTally& tally = notes.Tally(kind);
        if (tally.count == 0) continue;
        text += "    " + std::to_string(tally.count) + " " + std::string(Describe(kind)) +
                " (first at " + tally.firstAt + ")\n";
    }
    return text;
}

}  // namespace

std::string FormatReport(const CompileReport& report) {
    std::string text = Line("index.img: %zu headwords in %zu buckets, %zu bytes\n",
                            report.headwords, report.buckets, report.indexBytes);
    if (report.skippedCountLines > 0) {
        text += "WordNet: " + std::to_string(report.skippedCountLines) +
                " count lines skipped (first at " + report.firstSkippedCountLine + ")\n";
    }
    for (const LanguageReport& language : report.languages) {
        const DefinitionsStats& s = language.stats;
        text += Line(
            "%s.dat: %zu headwords, %zu tables, %zu entries, %zu records, "
            "%zu shared, %zu redirects, %zu bytes\n",
            language.language.c_str(), s.headwords, s.buckets, s.entries, s.records,
            s.sharedRecords, s.redirects, s.bytes);
        text += s.sharing == RecordSharing::WithinBucket
                    ? Line("    records by bucket: %zu copies of texts another bucket holds\n",
                           s.copies)
                    : std::string(
                          "    records shared across buckets: copies by bucket would "
                          "not fit\n");
        // The 100.0 comes first so that product and quotient are both floating-point: offset 50 of
        // 200 gives 25.0.
        text += Line("    last record at stored offset %u of %u (%.1f%%)\n", s.lastRecordOffset,
                     MaxRecordOffset, 100.0 * s.lastRecordOffset / MaxRecordOffset);
        text += NotesBlock(language.notes);
    }
    return text;
}

}  // namespace lexivane::tools
