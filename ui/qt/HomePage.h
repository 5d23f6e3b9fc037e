// The product's home page, opened when the banner is clicked. The address is
// a build setting (LEXIVANE_HOME_PAGE).
#pragma once

#include <QUrl>

QUrl HomePageUrl();
