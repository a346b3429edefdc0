#pragma once

#include <QLineEdit>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

#include "ControlPanel/AnimationState.h"
#include "ControlPanel/PanelCore.h"
#include "ControlPanel/PanelHost.h"
#include "ControlPanel/PanelObserver.h"
#include "Graph2d_2006/qt/Draw2D.h"
#include "Settings/FieldTable.h"
#include "ui/ClickLabel.h"
#include "ui/Form.h"
#include "ui/PushButton.h"
#include "ui/TickTimer.h"
#include "ui/TrackBar.h"

// The control panel's window: the parameters, the set-up picture ("Setting")
// and the rolling run ("Start"). Creating it creates the drawing plane. What
// it shows is held by its core (PanelCore); its controls show the core and
// its handlers pass on what the user does.
class PanelModel;

class TControl_Panel : public ui::Form, private PanelHost, private PanelObserver {
    Q_OBJECT
    // First: the state below lives in it.
    std::unique_ptr<PanelCore> m_core;

public:
    TControl_Panel();
    ~TControl_Panel() override;

    AnimationState& state;
    std::unique_ptr<TDraw2D> Draw2D;

    ui::PushButton* Button2 = nullptr;
    ui::PushButton* Start_Button = nullptr;
    ui::PushButton* Button1 = nullptr;
    QLineEdit* EditX1 = nullptr;
    QLineEdit* EditX2 = nullptr;
    QLineEdit* EditY1 = nullptr;
    QLineEdit* EditY2 = nullptr;
    QLineEdit* EditR0 = nullptr;
    QLineEdit* EditN = nullptr;
    QLineEdit* EditR1 = nullptr;
    QLineEdit* EditV2 = nullptr;
    QLineEdit* EditP = nullptr;
    ui::ClickLabel* StaticText3 = nullptr;
    ui::ClickLabel* StaticText19 = nullptr;
    ui::TrackBar* TrackBar1 = nullptr;
    ui::TickTimer* Timer1 = nullptr;

    // Handlers. Each may fail with FloatError; the panel's own wiring runs
    // them through ui::Application::guard.
    void CircleDraw();
    void Roll();
    void Exit();
    void SetY2();
    void SetUvnitr();
    void SetSmysl();
    void Timer1Timer();

    void DrawWheel(TVector C, TVector P, std::uint8_t R, std::uint8_t G, std::uint8_t B);
    void WaitTick();

    // Replaces the wait for the timer inside WaitTick: called repeatedly
    // until it has set the tick flag (tests drive the run step by step).
    void setTickDriver(std::function<void()> driver) { m_tickDriver = std::move(driver); }

    // "Start" during a run starts a run inside it, on the same stack; past
    // this depth a click on "Start" is ignored rather than let the stack
    // overflow.
    static constexpr int kMaxNestedRuns = PanelCore::kMaxNestedRuns;

    // True while "Start" is rolling the wheel (a run's wait included).
    bool isRunning() const { return m_core->running(); }

    // What the other windows and modules follow and drive the panel through.
    PanelModel* model() const { return m_model; }

    // A window that stands for the plane on screen meanwhile (a full-screen
    // picture of it): a run's beginning shows that one instead of the
    // plane's own window. Null for none.
    void setPlaneStandIn(QWidget* window) { m_planeStandIn = window; }

    // The controls by what they are, for those that dress them (names for
    // screen readers, tooltips) without knowing the form's names.
    QLineEdit* fieldEdit(PanelField field) const {
        const std::array<QLineEdit*, kPanelFieldCount> edits{EditX1, EditX2, EditY1, EditY2, EditR0,
                                                             EditR1, EditP,  EditN,  EditV2};
        return edits[static_cast<std::size_t>(field)];
    }
    ui::ClickLabel* switchLabel(PanelSwitch which) const {
        return which == PanelSwitch::Inside ? StaticText3 : StaticText19;
    }
    enum class Control { Setting, Start, Exit, Pause };
    QWidget* control(Control which) const {
        const std::array<QWidget*, 4> controls{Button2, Start_Button, Button1, TrackBar1};
        return controls[static_cast<std::size_t>(which)];
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Setting();
    void buildControls();

    // PanelHost
    void waitForEvents() override;
    void dispatchPending() override;
    bool closing() const override;
    void runBegun() override;
    // PanelObserver: the controls follow the core.
    void fieldChanged(PanelField field) override;
    void switchChanged(PanelSwitch which) override;
    void paceChanged(int pace) override;

    std::function<void()> m_tickDriver;
    PanelModel* m_model = nullptr;
    QPointer<QWidget> m_planeStandIn;
};
