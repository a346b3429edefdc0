/*
 * Builds the popup of rings, wheels and pen holes and turns a click into new panel settings. The
 * constructor makes one checkable entry per listed value, and the entry's object name carries the
 * value. A choice reads the model's current settings, changes the gears or the pen, and goes
 * through applyFitted, which fits the window and hands the result back to the model. The check
 * marks are worked out again from the model each time the menu is about to show, so they hold no
 * state of their own.
 */
#include "CurveFacts/qt/GearsMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include "ControlPanel/qt/ControlPanel.h"
#include "ControlPanel/qt/PanelActions.h"
#include "ControlPanel/qt/PanelModel.h"
#include "CurveFacts/CurveFit.h"
#include "CurveFacts/Gears.h"
#include "ui/ActionRegistry.h"
#include "ui/Application.h"
#include "ui/Form.h"

namespace {

QString holeCaption(std::string_view pen) {
    const QString p = QString::fromLatin1(pen.data(), qsizetype(pen.size()));
    return p == QLatin1String("1")
               ? QCoreApplication::translate("GearsMenu", "Pen on the rim (1 r)")
               : QCoreApplication::translate("GearsMenu", "Pen hole at %1 r").arg(p);
}

} // namespace

GearsMenu::GearsMenu(TControl_Panel& panel)
    : QObject(&panel), m_panel(panel), m_menu(std::make_unique<QMenu>()) {
    // Shared by the three loops below. The object name is more than a label: showChecks parses the
    // prefix and value back out of it, so the two must change together.
    const auto entry = [this](QActionGroup* group, const QString& caption, const QString& name,
                              auto choose) {
        QAction* action = m_menu->addAction(caption);
        action->setObjectName(name);
        action->setCheckable(true);
        group->addAction(action);
        ui::Application::connectHandler(action, &QAction::triggered, this, choose);
    };
    m_menu->addSection(QCoreApplication::translate("GearsMenu", "Ring"));
    auto* rings = new QActionGroup(m_menu.get());
    // Optional exclusion lets a group have no checked entry, which is needed when the fields hold
    // gears or a pen that the lists lack.
    rings->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const int teeth : kRingTeeth) {
        entry(rings, QCoreApplication::translate("GearsMenu", "Ring of %1 teeth").arg(teeth),
              QStringLiteral("ring-%1").arg(teeth), [this, teeth] { chooseRing(teeth); });
    }
    m_menu->addSection(QCoreApplication::translate("GearsMenu", "Wheel"));
    auto* wheels = new QActionGroup(m_menu.get());
    wheels->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const int teeth : kWheelTeeth) {
        entry(wheels, QCoreApplication::translate("GearsMenu", "Wheel of %1 teeth").arg(teeth),
              QStringLiteral("wheel-%1").arg(teeth), [this, teeth] { chooseWheel(teeth); });
    }
    m_menu->addSection(QCoreApplication::translate("GearsMenu", "Pen"));
    auto* holes = new QActionGroup(m_menu.get());
    holes->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const std::string_view pen : kPenHoles) {
        const QString p = QString::fromLatin1(pen.data(), qsizetype(pen.size()));
        // The lambda owns its copy of the text, so a later click does not depend on the loop's
        // variables.
        entry(holes, holeCaption(pen), QStringLiteral("hole-") + p,
              [this, p] { choosePenHole(p); });
    }
    connect(m_menu.get(), &QMenu::aboutToShow, this, &GearsMenu::showChecks);
}

// Defined here because the unique_ptr needs the complete QMenu, which the header only
// forward-declares.
GearsMenu::~GearsMenu() = default;

GearsMenu* GearsMenu::attach(TControl_Panel& panel) {
    auto* gears = new GearsMenu(panel);
    panelActions(panel).add("gears", gears->menuAction());
    return gears;
}

QAction* GearsMenu::menuAction() const {
    return m_menu->menuAction();
}

void GearsMenu::applyFitted(PanelSettings settings) {
    PanelModel& model = *m_panel.model();
    // The solid switch is taken from the model, so choosing gears leaves it as the user set it.
    settings.solid = model.solid();
    const ui::Form* plane = model.planeWindow();
    const WindowFit fit = fitWindow(settings, plane->clientWidth(), plane->clientHeight());
    // When no fit is found the choice is still applied, with the window it came with.
    model.apply(fit.fits() ? fit.appliedTo(settings) : settings);
}

void GearsMenu::chooseRing(int teeth) {
    applyFitted(withRingChosen(m_panel.model()->settings(), teeth));
}

void GearsMenu::chooseWheel(int teeth) {
    applyFitted(withWheelChosen(m_panel.model()->settings(), teeth));
}

void GearsMenu::choosePenHole(const QString& pen) {
    PanelSettings settings = m_panel.model()->settings();
    settings.pen = pen.toStdString();
    applyFitted(settings);
}

void GearsMenu::showChecks() {
    const PanelSettings& s = m_panel.model()->settings();
    const std::optional<GearPair> gears = teethOf(s);
    for (QAction* action : m_menu->actions()) {
        const QString name = action->objectName();
        // Everything after the first dash: "wheel-40" gives "40". Section headings have no object
        // name, match no prefix below and stay unchecked.
        const QString value = name.section(QLatin1Char('-'), 1);
        bool on = false;
        if (name.startsWith(QLatin1String("ring-"))) {
            on = gears && value.toLongLong() == gears->ring;
        } else if (name.startsWith(QLatin1String("wheel-"))) {
            on = gears && value.toLongLong() == gears->wheel;
        } else if (name.startsWith(QLatin1String("hole-"))) {
            // Compared as text, so a pen typed as "0.50" does not check an entry named "hole-0.5".
            on = value.toStdString() == s.pen;
        }
        action->setChecked(on);
    }
}
