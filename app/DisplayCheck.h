#pragma once

#include <QString>

// Watches the start of the graphical session. Where no display can be opened
// the toolkit would print its own diagnostics and abort with a core dump; the
// user gets one line saying what is missing and how to run without a screen,
// and exit status 1, instead.
class DisplayCheck {
public:
    explicit DisplayCheck(const char* programPath);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // The application is up: messages go their usual way again.
    void passed();

    // The one line shown when there is no display.
    static QString message(const QString& programName);
};
