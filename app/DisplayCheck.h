#pragma once

#include <QString>

// Watches the start of the graphical session. Where no display can be opened
// the toolkit would print its own diagnostics and abort with a core dump; the
// user gets one line with the toolkit's reason and how to run without a
// screen (or, where the platform asked for does not exist, which ones do),
// and exit status 1, instead.
class DisplayCheck {
public:
    explicit DisplayCheck(const char* programPath);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // The application is up: messages go their usual way again.
    void passed();

    // Whether the application's screen can be drawn on. The toolkit paints
    // windows through images of 15 or more bits per pixel; on an 8-bit
    // palette screen every painter stays inactive and the first text field
    // to take the focus crashes the program. When it cannot,
    // the one line saying so has been printed and the caller exits with 1.
    bool screenUsable() const;

    // The one line shown when the platform could not be opened, for the
    // toolkit's reason. Given the platforms available, because the one asked
    // for is not among them, it names those instead of a virtual display.
    static QString message(const QString& programName, const QString& reason,
                           const QString& available = {});
    // The one line shown when the screen has too few bits per pixel.
    static QString depthMessage(const QString& programName, int depth);

    static constexpr int minimumDepth = 15;
};
