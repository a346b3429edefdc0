#pragma once

#include <QLocale>

class QTranslator;

namespace app {

// Qt's own texts in the desktop's language: the buttons and labels of the
// standard file, print and message dialogs and of the text fields' menus.
// The program's own texts have no catalogue and stay English.
class QtTranslations {
public:
    // Loads Qt's catalogue for the locale's languages into the running
    // application. Returns the translator, owned by the application, or null
    // where Qt has no catalogue for those languages ("C"), which leaves Qt's
    // texts as they are.
    static QTranslator* install(const QLocale& locale = QLocale::system());
};

} // namespace app
