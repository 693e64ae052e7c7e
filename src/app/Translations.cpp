#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
bool install(const QLocale &locale, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    // Tries de_DE, then de, as the system's languages list them.
    if (translator->load(locale, name, QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(translator)) {
        return true;
    }
    delete translator;
    return false;
}
} // namespace

bool installTranslations(const QLocale &locale)
{
    if (!QCoreApplication::instance()) {
        return false;
    }
    // Qt's own texts (standard buttons, file dialogs) when the system has them.
    install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Embedded, so that the program finds it wherever it runs.
    return install(locale, QStringLiteral("vesperon"), QStringLiteral(":/i18n"));
}
