// Reads the word lists, lays out the index, packs the translations and
// writes every output file atomically.
#include "Compiler.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "CompileError.h"
#include "FileFailure.h"
#include "FolderLock.h"
#include "IndexImageWriter.h"
#include "IndexLayout.h"
#include "Languages.h"
#include "PackedTextEncoder.h"
#include "ReplaceFiles.h"
#include "SuggestionFormat.h"
#include "SuggestionKeys.h"
#include "SuggestionWriter.h"
#include "Utf8Path.h"
#include "WordList.h"
#include "WordNetMorphology.h"

namespace lexivane::tools {
namespace {

namespace fs = std::filesystem;

// Compiles word lists into an index shared by all languages, plus definitions and suggestion keys
// for each language and one base forms file. Compile checks the languages, locks the output
// folder, reads every list, and lays out the index over the union of their headwords before any
// definitions are written against it. Each output is collected in memory as an OutputFile, and
// CommitFiles puts them in place together at the end. Failures of the file helpers are rethrown as
// FileError.
struct OutputFile {
    fs::path target;
    std::vector<uint8_t> bytes;
};

// Packs every translation of a list; identical translations are packed once.
PackedTexts PackTranslations(const WordList& list, Notes& notes,
                             std::unordered_map<std::u16string, PackedTextEncoding>& cache) {
    PackedTexts texts;
    texts.reserve(list.entries.size());
    for (const WordListEntry& entry : list.entries) {
        auto it = cache.find(entry.translation);
        if (it == cache.end()) {
            // The cache belongs to Compile and lives across languages, so a text found in two
            // lists is also packed only once.
            it = cache.emplace(entry.translation, EncodePackedText(entry.translation)).first;
        }
        // Noted for every entry, cached or not, so that each location with replaced controls is
        // reported.
        notes.Add(NoteKind::ControlToSpace, entry.location, it->second.replacedControls);
        const std::vector<uint8_t>& bytes = it->second.bytes;
        texts.emplace(entry.headword, std::string(bytes.begin(), bytes.end()));
    }
    return texts;
}

std::vector<std::u16string> UnionOfHeadwords(const std::vector<WordList>& lists) {
    size_t total = 0;
    for (const WordList& list : lists) total += list.entries.size();
    std::unordered_set<std::u16string> seen;
    seen.reserve(total);
    std::vector<std::u16string> headwords;
    headwords.reserve(total);
    for (const WordList& list : lists) {
        for (const WordListEntry& entry : list.entries) {
            // The vector keeps the order of first appearance: lists with a, b and b, c give a, b,
            // c. Iterating the set instead would give an unspecified order, and the output must be
            // the same on every run.
            if (seen.insert(entry.headword).second) headwords.push_back(entry.headword);
        }
    }
    return headwords;
}

// The output folder, made if need be and held for the whole run: a second
// run into it is refused before it reads anything.
std::unique_ptr<files::FolderLock> HoldOutputFolder(const fs::path& dir) {
    std::error_code error;
    fs::create_directories(dir, error);
    // An existing folder is not an error; create_directories then returns false and leaves the
    // error code clear, so only the code is tested.
    if (error) throw FileError(Utf8FromPath(dir) + ": cannot create folder: " + error.message());
    try {
        return std::make_unique<files::FolderLock>(dir);
    } catch (const files::FileFailure& failure) {
        throw FileError(failure.what());
    }
}

// Writes every file under a temporary name, then renames them all in, all
// or nothing.
void CommitFiles(const files::FolderLock& held, const std::vector<OutputFile>& files) {
    std::vector<files::NewFile> replacements;
    for (const OutputFile& file : files) {
        replacements.push_back(
            {file.target, {reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()}});
    }
    try {
        files::ReplaceFiles(held, replacements);
    } catch (const files::FileFailure& failure) {
        throw FileError(failure.what());
    }
}

void CheckLanguages(const std::vector<LanguageList>& lists) {
    std::unordered_set<std::string> seen;
    for (const LanguageList& list : lists) {
        if (!IsLanguage(list.language)) {
            throw OptionError("unknown language \"" + list.language + "\"");
        }
        // insert reports false for a name already in the set. Two lists of one language would
        // otherwise aim at the same output files.
        if (!seen.insert(list.language).second) throw OptionError(list.language + " given twice");
    }
}

}  // namespace

bool IsLanguage(std::string_view name) { return FindLanguage(name) != nullptr; }

CompileReport Compile(const CompileOptions& options) {
    // Comes before the folder is created, so a wrong language name leaves no trace on disk.
    CheckLanguages(options.lists);
    const fs::path outDir = PathFromUtf8(options.outDir);
    // Held until Compile returns, which covers the commit at the end.
    const std::unique_ptr<files::FolderLock> held = HoldOutputFolder(outDir);
    std::vector<WordList> lists;
    for (const LanguageList& list : options.lists) {
        // All lists are read before the layout is built, since a headword of any one of them needs
        // its place in the shared index.
        lists.push_back(ReadWordListFile(list.path, {.dropBadLines = options.dropBadLines}));
    }

    const WordNetMorphology morphology = options.wordnetDir.empty()
                                             ? WordNetMorphology{}
                                             : ReadWordNetMorphology(options.wordnetDir);

    CompileReport report;
    report.skippedCountLines = morphology.skippedCountLines;
    report.firstSkippedCountLine = morphology.firstSkippedAt;
    const IndexLayout layout(UnionOfHeadwords(lists));
    report.headwords = layout.HeadwordCount();
    report.buckets = layout.BucketsUsed();

    std::vector<OutputFile> files;
    files.push_back({outDir / "index.img", WriteIndexImage(layout)});
    report.indexBytes = files.back().bytes.size();

    std::unordered_map<std::u16string, PackedTextEncoding> cache;
    for (size_t k = 0; k < lists.size(); ++k) {
        // Starts from a copy of the notes made while reading the list; PackTranslations adds its
        // own to them.
        LanguageReport language{
            options.lists[k].language, options.lists[k].path, {}, lists[k].notes};
        const PackedTexts texts = PackTranslations(lists[k], language.notes, cache);
        Definitions defs;
        try {
            defs = WriteDefinitions(layout, texts);
        } catch (const InputError& error) {
            // WriteDefinitions is not given the list's path, so it is put in front of the message
            // here.
            throw InputError(language.path + ": " + error.what());
        }
        language.stats = defs.stats;
        // FindLanguage cannot return null here, because CheckLanguages has accepted every name.
        const fs::path defsPath = outDir / FindLanguage(language.language)->fileName;
        // The keys take the size and identity of the definitions, so they must be built before the
        // bytes are moved out below.
        files.push_back({SuggestionKeys::PathFor(defsPath),
                         WriteSuggestionKeys(layout, lists[k], morphology.lemmaCounts,
                                             defs.bytes.size(), defs.identity)});
        files.push_back({defsPath, std::move(defs.bytes)});
        // Moved last, as the name and path are still used above.
        report.languages.push_back(std::move(language));
    }
    files.push_back(
        {outDir / std::string(BaseFormsFileName), WriteBaseForms(morphology.exceptions)});
    // Nothing in the folder is replaced before this call, so an exception from any step above
    // leaves the old data files as they were.
    CommitFiles(*held, files);
    return report;
}

}  // namespace lexivane::tools
