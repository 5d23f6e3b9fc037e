// See HomePage.h.
#include "HomePage.h"

#ifndef LEXIVANE_HOME_PAGE
#error "LEXIVANE_HOME_PAGE must be set by the build"
#endif

// QStringLiteral requires LEXIVANE_HOME_PAGE to expand to a string literal.
QUrl HomePageUrl() { return QUrl(QStringLiteral(LEXIVANE_HOME_PAGE)); }
