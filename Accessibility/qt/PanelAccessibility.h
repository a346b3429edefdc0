#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

#include "Accessibility/PlaneSummary.h"

class PanelModel;
class QAction;
class TControl_Panel;

// Everything a screen reader and a keyboard user need of the two windows,
// laid over a panel that is already built, without changing its captions,
// positions, Tab order or handlers: names, descriptions and tooltips for the
// controls, the two caption switches as toggle buttons with a press action
// and a shortcut each, and a description of the plane's picture.
class PanelAccessibility : public QObject {
    Q_OBJECT
public:
    explicit PanelAccessibility(TControl_Panel& panel);

    // The curve's lobes and closure as a sentence, when something can tell;
    // asked right after each "Setting", while the fields still say what the
    // picture was drawn from.
    void setCurveFacts(std::function<std::string()> facts) { m_facts = std::move(facts); }
    // While this says so (a student is guessing them), the description leaves
    // the facts out: it would otherwise read the answer aloud.
    void setFactsHidden(std::function<bool()> hidden) { m_factsHidden = std::move(hidden); }

    // The plane's description as it reads now.
    QString planeDescription() const;

    QAction* sideAction() const { return m_side; }
    QAction* directionAction() const { return m_direction; }

private:
    void nameControls();
    void makeSwitches();
    void followThePlane();
    void recordSettings();

    PanelModel& m_model;
    QAction* m_side = nullptr;
    QAction* m_direction = nullptr;
    PlaneSummary m_summary;
    bool m_ranSinceSetup = false;
    std::function<std::string()> m_facts;
    std::function<bool()> m_factsHidden;
};
