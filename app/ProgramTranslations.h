#pragma once

#include <QLocale>
#include <QStringList>

class QTranslator;

namespace app {

// The program's own texts in the desktop's language: the panel's captions,
// the menus, the dialogs' titles, the usage text. The catalogues
// (rolling-circle_LANG.qm) are built from translations/*.ts; English, and the
// C locale, have none, so their texts stay the sources' own.
class ProgramTranslations {
public:
    // Where the catalogues are looked for: translations/ beside the program
    // (the build folder), then the install's data folder reached from the
    // program's own folder, wherever the install was put.
    static QStringList folders();

    // Loads the catalogue for the locale's languages into the running
    // application. Returns the translator, owned by the application, or null
    // where there is none for those languages.
    static QTranslator* install(const QLocale& locale = QLocale::system(),
                                const QStringList& where = folders());
};

} // namespace app
