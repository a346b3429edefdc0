/*
 * Tries the folders in order and installs the first catalogue that loads; the application must
 * already exist, since folders() asks it for its path and the translator takes it as parent.
 */
#include "app/ProgramTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include "CurveFacts/qt/FactsTranslation.h"

#if !defined(RC_TRANSLATIONS_INSTALL_DIR)
#error "RC_TRANSLATIONS_INSTALL_DIR comes from the build"
#endif

namespace app {

QStringList ProgramTranslations::folders() {
    const QString here = QCoreApplication::applicationDirPath();
    return {here + QStringLiteral("/translations"),
            QDir::cleanPath(here + QLatin1Char('/') + QLatin1String(RC_TRANSLATIONS_INSTALL_DIR))};
}

QTranslator* ProgramTranslations::install(const QLocale& locale, const QStringList& where) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    for (const QString& folder : where) {
        // For a locale such as de_AT, load() tries rolling-circle_de_AT before the shorter
        // rolling-circle_de, all within one folder before the next is tried.
        if (translator->load(locale, QStringLiteral("rolling-circle"), QStringLiteral("_"),
                             folder)) {
            QCoreApplication::installTranslator(translator);
            // The facts' sentences come from the core, which asks the
            // catalogues only once told to.
            FactsTranslation::install();
            return translator;
        }
    }
    // Nothing loaded, so the translator was never installed and need not wait for its parent to
    // delete it.
    delete translator;
    return nullptr;
}

} // namespace app
