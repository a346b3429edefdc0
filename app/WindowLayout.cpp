#include "app/WindowLayout.h"

#include <QGuiApplication>

#include "ControlPanel/qt/ControlPanel.h"
#include "ControlPanel/qt/PanelModel.h"
#include "ui/ScreenFit.h"
#include "ui/ScreenKeeper.h"
#include "ui/WindowHost.h"

namespace app {

bool WindowLayout::needsHost(const QString& platformName) {
    return platformName.startsWith(QLatin1String("wayland"));
}

// Wayland gives a client no way to place its top-levels (xdg-shell has no
// position request, and Qt 6.4's plugin offers none): whatever the program
// asks, the compositor decides, and weston, for one, puts the panel over the
// plane. Only one window can guarantee the two never overlap, so there they
// share one: the panel on the left, the plane on its right at the distance
// they keep on X11. The plane stays the main window: closing the host closes
// the plane, which ends the program; the panel cannot be closed on its own.
WindowLayout::WindowLayout(TControl_Panel& panel) {
    const PanelModel& model = *panel.model();
    ui::Form* form = model.panelWindow();
    ui::Form* plane = model.planeWindow();
    if (needsHost(QGuiApplication::platformName())) {
        m_host = std::make_unique<ui::WindowHost>(form, plane, kPlaneOffset);
        ui::ScreenFit::fit(m_host.get(), plane, model.planeClient());
    } else {
        ui::ScreenFit::fit(form);
        ui::ScreenFit::fit(plane, plane, model.planeClient());
    }
    // The two forms keep their own places, shown again or not.
    m_keeper = std::make_unique<ui::ScreenKeeper>(QList<QWidget*>{form, plane, m_host.get()});
}

WindowLayout::~WindowLayout() = default;

} // namespace app
