// Typing every reachable headword into the engine, and measuring the
// record room of a definitions file.
#include "CoverageCheck.h"

#include <fstream>
#include <iterator>
#include <map>
#include <new>
#include <set>

#include "Format.h"
#include "ImportError.h"
#include "Utf8.h"
#include "Utf8Path.h"
#include "WordSearch.h"
#include "mkdata/CompileError.h"
#include "mkdata/DefinitionsReader.h"

namespace lexivane::import {
namespace {

// The headwords that typing `typed` lists, as their rows show them.
std::set<std::u16string> ListedHeadwords(TTranslator& translator, const std::u16string& typed,
                                         bool& failed) {
    // Declared outside the try so that rows SearchWord adds before it throws are still there when
    // the set is built below.
    std::vector<SearchRow> rows;
    failed = false;
    try {
        SearchWord(translator, typed, rows);
    } catch (const std::bad_alloc&) {
        throw;  // not a lookup error: the tool ends
    } catch (const std::exception&) {
        failed = true;  // the rows listed before the failure still count
    }
    std::set<std::u16string> listed;
    for (const SearchRow& row : rows) listed.insert(row.first);
    return listed;
}

}  // namespace

// Works in two passes. The first puts each source headword in one counter and groups the reachable
// ones by the text to type. The second runs one search per distinct typed text and checks that
// each headword of the group is among the rows. The misses number reachable minus listed.
LanguageCoverage CheckCoverage(TTranslator& translator, const ImportResult& source) {
    LanguageCoverage coverage;
    // Headwords by what is typed, so that one search serves all the
    // headwords it lists.
    std::map<std::u16string, std::vector<std::u16string>> searches;
    // The tests form a chain, so a headword is counted once, under the first reason that applies.
    // Reachability comes first: a rejected headword that is also too long goes to longerThan30,
    // not to cannotBeStored.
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
            // The form kept is the one ShownHeadword gives for this typed text, because the second
            // pass compares it exactly with the text of the rows.
            searches[reach.typed].push_back(ShownHeadword(headword, reach.typed));
        }
    };
    for (const Headword& headword : source.headwords) {
        classify(headword.text, true, !headword.senses.empty());
    }
    // With storable false the chain stops before it looks at translated, so the last argument has
    // no effect here.
    for (const RejectedHeadword& rejected : source.rejected) classify(rejected.text, false, false);

    for (const auto& [typed, shown] : searches) {
        bool failed = false;
        const std::set<std::u16string> rows = ListedHeadwords(translator, typed, failed);
        // A failed search is counted, but its headwords are still compared with the rows it did
        // give.
        if (failed) ++coverage.lookupErrors;
        for (const std::u16string& headword : shown) {
            if (rows.count(headword)) {
                // The limit of 10 holds for the names kept, not for the counting: after the tenth
                // miss, listed goes on rising for headwords that are found.
                ++coverage.listed;
            } else if (coverage.missing.size() < 10) {
                std::u32string text(headword.begin(), headword.end());
                coverage.missing.push_back(EncodeUtf8(text));
            }
        }
    }
    return coverage;
}

// Loads the whole file and lets DefinitionsReader interpret it. Its InputError is turned into an
// ImportError that starts with the path, so the caller's message names the file.
RecordUse MeasureRecordUse(const std::string& path) {
    std::ifstream in(PathFromUtf8(path), std::ios::binary);
    if (!in) throw ImportError(path + ": cannot open the file");
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    if (in.bad()) throw ImportError(path + ": read error");
    try {
        tools::DefinitionsReader reader(bytes);
        return {bytes.size(), reader.LastRecordOffset()};
    } catch (const tools::InputError& error) {
        throw ImportError(path + ": " + error.what());
    }
}

}  // namespace lexivane::import
