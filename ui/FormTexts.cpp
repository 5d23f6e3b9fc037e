// See FormTexts.h.
#include "FormTexts.h"

namespace lexivane {

std::u16string LanguageHint(const Language& language) {
    const std::size_t place = static_cast<std::size_t>(&language - Languages.data());
    std::u16string hint(language.name,
                        language.name + std::char_traits<char>::length(language.name));
    hint += u" (Alt+";
    hint += static_cast<char16_t>(u'1' + place);
    hint += u')';
    return hint;
}

}  // namespace lexivane
