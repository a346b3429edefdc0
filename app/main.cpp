#include <QApplication>

#include "ControlPanel/ControlPanel.h"
#include "ui/Application.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Only the drawing plane ends the program; the panel merely hides.
    QApplication::setQuitOnLastWindowClosed(false);
    TControl_Panel panel;
    return QApplication::exec();
}
