// Typing every reachable headword into the engine, and measuring the
// record room of a definitions file.
#include "CoverageCheck.h"

#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "Format.h"
#include "ImportError.h"
#include "Scramble.h"
#include "WordSearch.h"
#include "mkdata/Utf8.h"

namespace lexivane::import {
namespace {

std::u16string ToUtf16(std::u32string_view text) {
    std::u16string out;
    for (char32_t c : text) out.push_back(c <= 0xFFFF ? static_cast<char16_t>(c) : u'?');
    return out;
}

// The headwords that typing `typed` lists, as their rows show them.
std::set<std::u16string> ListedHeadwords(TTranslator& translator, const std::u16string& typed,
                                         bool& failed) {
    std::vector<SearchRow> rows;
    failed = false;
    try {
        SearchWord(translator, typed, rows);
    } catch (const std::exception&) {
        failed = true;  // the rows listed before the failure still count
    }
    std::set<std::u16string> listed;
    for (const SearchRow& row : rows) listed.insert(row.first);
    return listed;
}

uint32_t ReadUInt32(const std::vector<uint8_t>& bytes, size_t position) {
    return bytes[position] | bytes[position + 1] << 8 | bytes[position + 2] << 16 |
           static_cast<uint32_t>(bytes[position + 3]) << 24;
}

}  // namespace

LanguageCoverage CheckCoverage(TTranslator& translator, const ImportResult& source) {
    LanguageCoverage coverage;
    // Headwords by what is typed, so that one search serves all the
    // headwords it lists.
    std::map<std::u16string, std::vector<std::u16string>> searches;
    const auto classify = [&](std::u32string_view text, bool storable, bool translated) {
        ++coverage.headwords;
        const std::u16string headword = ToUtf16(text);
        const Reachability reach = FindReachability(headword);
        if (reach.reach == Reach::TooLong) {
            ++coverage.longerThan30;
        } else if (reach.reach == Reach::NonLetterInFirstThree) {
            ++coverage.nonLetterInFirstThree;
        } else if (!storable) {
            ++coverage.cannotBeStored;
        } else if (!translated) {
            ++coverage.noTranslationInSource;
        } else {
            ++coverage.reachable;
            searches[reach.typed].push_back(ShownHeadword(headword, reach.typed));
        }
    };
    for (const Headword& headword : source.headwords) {
        classify(headword.text, true, !headword.senses.empty());
    }
    for (const RejectedHeadword& rejected : source.rejected) classify(rejected.text, false, false);

    for (const auto& [typed, shown] : searches) {
        bool failed = false;
        const std::set<std::u16string> rows = ListedHeadwords(translator, typed, failed);
        if (failed) ++coverage.lookupErrors;
        for (const std::u16string& headword : shown) {
            if (rows.count(headword)) {
                ++coverage.listed;
            } else if (coverage.missing.size() < 10) {
                std::u32string text(headword.begin(), headword.end());
                coverage.missing.push_back(tools::EncodeUtf8(text));
            }
        }
    }
    return coverage;
}

RecordUse MeasureRecordUse(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ImportError(path + ": cannot open the file");
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw ImportError(path + ": read error");
    RecordUse use;
    use.fileBytes = bytes.size();
    const size_t directoryEnd = DirectoryPosition + 4 * (BucketCount + 1);
    if (bytes.size() < directoryEnd) throw ImportError(path + ": too short for its directory");
    Scramble(bytes.data(), bytes.size(), 0);

    for (uint32_t h = 0; h < BucketCount; ++h) {
        const uint32_t start = ReadUInt32(bytes, DirectoryPosition + 4 * h);
        const uint32_t end = ReadUInt32(bytes, DirectoryPosition + 4 * (h + 1));
        if (start == end) continue;
        if (start < OffsetBias || end < start || end - OffsetBias > bytes.size() ||
            (end - start) % 4 != 0) {
            throw ImportError(path + ": entry table of bucket " + std::to_string(h) +
                              " lies outside the file");
        }
        for (uint32_t at = start - OffsetBias; at < end - OffsetBias; at += 4) {
            const uint32_t value = ReadUInt32(bytes, at);
            if (value <= MaxRecordOffset && value > use.lastRecordOffset) {
                use.lastRecordOffset = value;
            }
        }
    }
    return use;
}

}  // namespace lexivane::import
