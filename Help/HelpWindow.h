#pragma once

#include <QDialog>
#include <QStringList>

#include <initializer_list>
#include <span>

class QAction;
class QTextBrowser;

// A short help: what each field means (from the field table), the words the
// curve facts use, the keyboard shortcuts, where saved files go; and the About
// box with the version. One window for the whole
// program, opened with F1 from either window or from their right-click menus.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    HelpWindow();

    // Adds "Help" (F1) and "About" to each window and its right-click menu:
    // the panel's, then the plane's.
    static void attachTo(std::initializer_list<QWidget*> windows);
    // Shows the one help window, creating it the first time.
    static HelpWindow* showHelp();
    static void showAbout(QWidget* parent);

    static QString helpHtml();
    // The words the help's glossary defines, in its order, in the desktop's
    // language.
    static QStringList glossaryTerms();
    // The glossary's words and sentences as lupdate reads them: a test holds
    // Help/Glossary.h against this list.
    static std::span<const char* const> glossaryMarkedTexts();
    static QString aboutText();

private:
    QTextBrowser* m_text = nullptr;
};
