// See HomePageAddress.h.
#include "HomePageAddress.h"

#ifndef LEXIVANE_HOME_PAGE
#error "LEXIVANE_HOME_PAGE must be set by the build"
#endif

namespace lexivane {

// The address is plain ASCII, so widening each character is its UTF-16 form.
std::u16string HomePageAddress() {
    const std::string address = LEXIVANE_HOME_PAGE;
    return std::u16string(address.begin(), address.end());
}

}  // namespace lexivane
