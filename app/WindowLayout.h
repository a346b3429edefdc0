#pragma once

#include <QString>

#include <memory>

class TControl_Panel;

namespace ui {
class ScreenKeeper;
class WindowHost;
} // namespace ui

namespace app {

// Where the two windows go on the desktop the program meets. On X11 they
// stay where the panel put them. Under Wayland, where the compositor places
// each window and may lay the panel over the plane, both go into one window,
// side by side as on X11. Then every window is kept on the screen: the plane
// scrolls its picture when the screen is too small for it (large scale
// factors), and nothing changes where everything fits. Every other window
// (the facts, the help, the dialogs) opens on the screen, made smaller
// where it is too large for it.
class WindowLayout {
public:
    // Once every action of the two windows is attached.
    explicit WindowLayout(TControl_Panel& panel);
    ~WindowLayout();

    // True for the platforms whose windows the program cannot place.
    static bool needsHost(const QString& platformName);

    // The left edge of the plane relative to the panel's, as placed on X11.
    static constexpr int kPlaneOffset = 267;

private:
    std::unique_ptr<ui::WindowHost> m_host;
    std::unique_ptr<ui::ScreenKeeper> m_keeper;
};

} // namespace app
