#pragma once

#include <QIcon>
#include <QString>

namespace app {

// Who the program is to the desktop: the desktop entry's id, which a Wayland
// compositor reads as the app id, the X11 class the entry's StartupWMClass
// names, and the icon on every window. With these the desktop groups the
// windows under the entry and shows its icon in the task bar and the window
// switcher.
class DesktopIdentity {
public:
    // Sets the three on the running application, before the first window.
    static void apply();

    // The entry's file name without ".desktop".
    static QString desktopId();
    // The X11 class of every window. It is also the accessible name the
    // application has always had, so screen readers announce it as before.
    static QString className();
    // The icon drawn at build time, built in at the sizes desktops ask for.
    static QIcon builtInIcon();
};

} // namespace app
