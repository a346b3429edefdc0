#include <QApplication>

#include "ControlPanel/qt/ControlPanel.h"
#include "app/DesktopIdentity.h"
#include "app/DisplayCheck.h"
#include "app/Launcher.h"
#include "app/ProgramTranslations.h"
#include "app/QtTranslations.h"
#include "app/WindowActions.h"
#include "app/WindowLayout.h"
#include "ui/WindowBlit.h"

int main(int argc, char* argv[]) {
    app::Launcher launcher(argc, argv);
    if (launcher.finished()) {
        return launcher.exitStatus();
    }
    ui::WindowBlit::prepareApplication();
    DisplayCheck displayCheck(argc > 0 ? argv[0] : "rolling-circle");
    QApplication app(argc, argv);
    displayCheck.passed();
    if (!displayCheck.screenUsable()) {
        return 1;
    }
    app::DesktopIdentity::apply();
    app::QtTranslations::install();
    app::ProgramTranslations::install();
    // Only the drawing plane ends the program; the panel merely hides.
    QApplication::setQuitOnLastWindowClosed(false);
    TControl_Panel panel;
    launcher.prepareWindows(panel);
    const app::WindowActions actions(panel);
    // Last of all: it settles the windows with every action attached.
    app::WindowLayout layout(panel);
    return QApplication::exec();
}
