// The subject labels of FreeDict's English-German dictionary, the one whose
// entries carry labels.
#include "UsageLabels.h"

#include <algorithm>
#include <iterator>

namespace lexivane::import {
namespace {

// English-German's subject labels: they say where a word is used.
constexpr std::u32string_view EnglishGermanSubjectLabels[] = {
    U"agr.",     U"anat.",   U"arch.",   U"art",     U"astrol.", U"astron.", U"auto",     U"aviat.",
    U"biochem.", U"biol.",   U"bot.",    U"chem.",   U"comp.",   U"constr.", U"cook.",    U"econ.",
    U"electr.",  U"envir.",  U"fin.",    U"geogr.",  U"geol.",   U"jur.",    U"ling.",    U"lit.",
    U"mach.",    U"math.",   U"med.",    U"meteo.",  U"mil.",    U"min.",    U"mus.",     U"myc.",
    U"naut.",    U"ornith.", U"pharm.",  U"phil.",   U"photo.",  U"phys.",   U"pol.",     U"print",
    U"psych.",   U"relig.",  U"school",  U"sci.",    U"soc.",    U"sport",   U"statist.", U"stud.",
    U"techn.",   U"telco.",  U"textil.", U"transp.", U"zool.",   U"adm.",
};

bool IsSubject(std::u32string_view label) {
    // The match is exact, full stop and case included: "zool." is a subject, "zool" is not and so
    // counts as restricting.
    return std::find(std::begin(EnglishGermanSubjectLabels), std::end(EnglishGermanSubjectLabels),
                     label) != std::end(EnglishGermanSubjectLabels);
}

}  // namespace

bool RestrictsUsage(std::u32string_view labels) {
    // Stops at the first label that is no subject. For "[zool.] [ugs.]" the first bracket is
    // passed over, the search goes on to the one at index 8, and "ugs." gives true. Text without
    // brackets gives false.
    for (size_t open = labels.find(U'['); open != std::u32string_view::npos;
         open = labels.find(U'[', open + 1)) {
        const size_t close = labels.find(U']', open + 1);
        // An opening bracket that is never closed ends the search without counting as a label.
        if (close == std::u32string_view::npos) break;
        // The substring leaves out both brackets. An empty pair "[]" is in no table and therefore
        // restricts.
        if (!IsSubject(labels.substr(open + 1, close - open - 1))) return true;
    }
    return false;
}

}  // namespace lexivane::import
