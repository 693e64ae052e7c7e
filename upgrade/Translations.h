#pragma once

#include <QLocale>

// Loads the program's translation for the language of locale (the system's
// by default) and Qt's own, when there are ones, into the running
// application. The translators belong to the application and go with it.
// Returns whether the program's translation was found; English needs none.
bool installTranslations(const QLocale &locale = QLocale());
