/*
 * Builds the panel's controls and the plane's window, and ties both to the core. What the user
 * does goes one way, from a control's signal into the core; the core's changes come back through
 * the observer overrides, which update a control only where it differs, so that the two directions
 * do not feed each other. The host overrides give a run its waiting, its event dispatch and its
 * check for the program's end. The controls and the plane must exist before the core is given the
 * plane and the panel as observer.
 */
#include "ControlPanel/qt/ControlPanel.h"

#include <QEvent>
#include <QFocusEvent>

#include "ControlPanel/FieldText.h"
#include "ControlPanel/Palette.h"
#include "ControlPanel/RollMath.h"
#include "ControlPanel/ScaleLink.h"
#include "ControlPanel/qt/PanelModel.h"
#include "Graph2d_2006/FloatCheck.h"
#include "Settings/qt/FieldTexts.h"
#include "ui/Application.h"

namespace {

QString caption(PanelField field) {
    return FieldTexts::caption(fieldRow(field));
}

// Sized in pixels, not points: the controls stand at fixed pixel positions, and a font that grew
// with the screen's resolution would no longer fit them.
QFont sansFont(int pixelSize) {
    QFont f(QStringLiteral("Sans Serif"));
    f.setPixelSize(pixelSize);
    return f;
}

} // namespace

// The state reference is bound from the core, which is why the core is declared before it. The
// panel becomes an observer only once its controls are built, since the observer overrides use
// their pointers unchecked. The timer starts last, as its handler needs both the controls and the
// core.
TControl_Panel::TControl_Panel()
    : ui::Form(tr("Control panel")),
      m_core(std::make_unique<PanelCore>(static_cast<PanelHost&>(*this))), state(m_core->state()) {
    buildControls();
    Setting();
    m_core->attachPlane(*Draw2D);
    m_core->addObserver(static_cast<PanelObserver*>(this));
    m_model = new PanelModel(*this, *m_core);
    place(33, 51);
    setClientSize(259, 302);
    show();
    activateWindow();
    Start_Button->setFocus(Qt::OtherFocusReason);
    Timer1->start();
}

// The members, the plane among them, are destroyed before the QWidget base deletes the child
// controls. Whatever a dying control could still call back into has to be cut off here.
TControl_Panel::~TControl_Panel() {
    // The model follows the core, which goes before the panel's children.
    delete m_model;
    // From here on model() gives null instead of a dangling pointer.
    m_model = nullptr;
    m_core->removeObserver(static_cast<PanelObserver*>(this));
    // The fields lose the focus while they are destroyed; by then there is no
    // plane to recompute the bound for.
    for (QLineEdit* e : {EditX1, EditX2, EditY1}) {
        e->removeEventFilter(this);
    }
}

void TControl_Panel::buildControls() {
    setFont(sansFont(11));
    const QFont labelFont = sansFont(13);

    // All three buttons share this wiring: the handler comes as a member pointer and is called on
    // the panel at each click.
    auto button = [this](const QString& caption, int x, int y, int w, int h,
                         void (TControl_Panel::*handler)()) {
        auto* b = new ui::PushButton(caption, this);
        b->setGeometry(x, y, w, h);
        ui::Application::connectHandler(b, &QPushButton::clicked, this,
                                        [this, handler] { (this->*handler)(); });
        return b;
    };
    // The text is put in before the signal is connected, so filling the field from the core does
    // not write the same text back to it.
    auto edit = [this](PanelField field, int x, int y, int w) {
        auto* e = new QLineEdit(QString::fromStdString(m_core->text(field)), this);
        e->setGeometry(x, y, w, 21);
        // Typing is passed on to the core, which holds the text.
        connect(e, &QLineEdit::textChanged, this,
                [this, field](const QString& t) { m_core->setText(field, t.toStdString()); });
        return e;
    };
    auto label = [this, &labelFont](const QString& text, int x, int y) {
        auto* l = new ui::ClickLabel(text, this);
        l->setFont(labelFont);
        l->move(x, y);
        l->adjustSize();
        return l;
    };

    Button2 = button(tr("Setting"), 7, 13, 60, 27, &TControl_Panel::CircleDraw);
    Start_Button = button(tr("Start"), 78, 13, 59, 27, &TControl_Panel::Roll);
    Button1 = button(tr("Exit"), 150, 13, 59, 27, &TControl_Panel::Exit);

    label(tr("Scale"), 46, 46);
    label(caption(PanelField::X1), 20, 72);
    EditX1 = edit(PanelField::X1, 39, 72, 40);
    EditX2 = edit(PanelField::X2, 91, 72, 40);
    label(caption(PanelField::Y1), 20, 98);
    EditY1 = edit(PanelField::Y1, 39, 98, 40);
    EditY2 = edit(PanelField::Y2, 91, 98, 40);
    // Y2 follows from the other three bounds and is not typed in; SetY2 has the core renew it.
    EditY2->setEnabled(false);
    label(tr("Course"), 39, 130);
    label(caption(PanelField::Turns), 88, 130);
    label(caption(PanelField::BigR), 13, 156);
    EditR0 = edit(PanelField::BigR, 39, 156, 46);
    EditN = edit(PanelField::Turns, 104, 156, 46);
    StaticText3 = label(tr("Circle out"), 26, 189);
    label(caption(PanelField::Speed), 104, 189);
    label(tr("Turn Dir."), 163, 189);
    label(caption(PanelField::SmallR), 20, 215);
    EditR1 = edit(PanelField::SmallR, 39, 215, 46);
    EditV2 = edit(PanelField::Speed, 104, 215, 46);
    StaticText19 = label(QStringLiteral(" +"), 169, 215);
    // The helper sized the label for the 13-pixel font; with the larger one it has to be measured
    // again below.
    StaticText19->setFont(sansFont(14));
    StaticText19->setFill(Qt::white);
    StaticText19->adjustSize();
    label(caption(PanelField::Pen), 39, 241);
    EditP = edit(PanelField::Pen, 39, 267, 46);
    label(QStringLiteral("*r"), 91, 267);
    label(tr("Speed"), 154, 47);
    label(tr("max"), 209, 67);
    label(tr("min"), 213, 158);

    ui::Application::connectHandler(StaticText3, &ui::ClickLabel::clicked, this,
                                    [this] { SetUvnitr(); });
    ui::Application::connectHandler(StaticText19, &ui::ClickLabel::clicked, this,
                                    [this] { SetSmysl(); });

    TrackBar1 = new ui::TrackBar(this);
    TrackBar1->setGeometry(169, 65, 45, 119);
    // The range comes before the value, because a slider clamps its value to the range it has at
    // that moment. The signal is connected after both, so this set-up does not reach the core as a
    // change of pace.
    TrackBar1->setRange(PanelCore::kMinPace, PanelCore::kMaxPace);
    TrackBar1->setValue(m_core->pace());
    TrackBar1->setTickInterval(1);
    TrackBar1->setTickPosition(QSlider::TicksRight);
    TrackBar1->setSingleStep(1);
    TrackBar1->setPageStep(2);
    connect(TrackBar1, &QSlider::valueChanged, this, [this](int v) { m_core->setPace(v); });

    // Only the three bounds that Y2 depends on are watched for losing the focus.
    for (QLineEdit* e : {EditX1, EditX2, EditY1}) {
        e->installEventFilter(this);
    }

    // The order in which Tab visits the controls, linked pair by pair from the front. EditY2 is
    // left out, being disabled.
    QWidget* order[] = {Start_Button, Button1, EditX1, EditX2, EditY1, EditR1,
                        Button2,      EditR0,  EditP,  EditN,  EditV2, TrackBar1};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        setTabOrder(order[i], order[i + 1]);
    }

    // The 1000 is only a beginning: Timer1Timer asks the core for the interval anew at each tick.
    Timer1 = new ui::TickTimer(1000, this);
    ui::Application::connectHandler(Timer1, &ui::TickTimer::ticked, this,
                                    [this] { Timer1Timer(); });
}

// Runs while the panel is being created: the plane comes first. The core
// starts with the wheel outside, rolling counter-clockwise.
void TControl_Panel::Setting() {
    Draw2D = std::make_unique<TDraw2D>();
    Draw2D->SetPlaneSize(kPlaneSize, kPlaneSize);
    Draw2D->ClearPlane(palette::kPaper);
    Draw2D->setWindowTitle(tr("Rolling the Circle on the Circle"));
    Draw2D->place(300, 50);
    Draw2D->setClientSize(kPlaneSize, kPlaneSize);
    // The plane is the main window: closing it ends the program, once the
    // handler that may be running has returned.
    Draw2D->setCloseHandler([] { ui::Application::terminate(); });
}

// Recomputes Y2 when one of the watched bounds is left. The call is guarded because SetY2 may fail
// with FloatError, and an exception must not pass through Qt's event delivery. The event itself
// goes on to the field, which still has to handle its loss of focus.
bool TControl_Panel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Only a move to another control of the panel counts, not a switch
        // of windows (to the plane, or to the error box).
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            ui::Application::guard([this] { SetY2(); });
        }
    }
    return ui::Form::eventFilter(watched, event);
}

// Changes the core alone; the label's caption is set in switchChanged.
void TControl_Panel::SetUvnitr() {
    m_core->toggleSwitch(PanelSwitch::Inside);
}

void TControl_Panel::SetSmysl() {
    m_core->toggleSwitch(PanelSwitch::Clockwise);
}

// The interval is set before the tick is passed on, so a change of pace shows from the following
// tick. If no timer can be had, the error is shown and the core still gets this tick.
void TControl_Panel::Timer1Timer() {
    if (!Timer1->setInterval(m_core->tickInterval())) {
        ui::Application::showError(tr("Not enough timers available"));
    }
    m_core->tick();
}

void TControl_Panel::Exit() {
    Draw2D->hide();
    ui::Application::halt(0);
}

// Uses the plane's client area as it is now, not the size it was created with. The cursor is moved
// after the core's call because setting a field's text leaves the cursor at its end; if the call
// throws, the cursor stays where it was.
void TControl_Panel::SetY2() {
    m_core->linkY2(Draw2D->clientWidth(), Draw2D->clientHeight());
    // Long values show their sign and leading digits, not their tail.
    EditY2->setCursorPosition(0);
}

void TControl_Panel::DrawWheel(TVector C, TVector P, std::uint8_t R, std::uint8_t G,
                               std::uint8_t B) {
    m_core->run().DrawWheel(C, P, TRgb{R, G, B});
}

void TControl_Panel::CircleDraw() {
    m_core->setting();
}

void TControl_Panel::WaitTick() {
    m_core->waitTick();
}

// Can be entered again before it returns: a click on "Start" handled during a run's wait arrives
// here on the same stack.
void TControl_Panel::Roll() {
    m_core->start();
}

// With a driver set, no event is processed here, so the driver itself must bring about the tick
// that the core waits for.
void TControl_Panel::waitForEvents() {
    if (m_tickDriver) {
        m_tickDriver();
    } else {
        ui::Application::waitForEvents();
    }
}

void TControl_Panel::dispatchPending() {
    // A run driven by ticks of its own sees no other events.
    if (!m_tickDriver) {
        // The plane shows its changes when the loop is about to sleep, which
        // it does not here.
        Draw2D->Image1->showPending();
        ui::Application::dispatchPending();
    }
}

bool TControl_Panel::closing() const {
    return ui::Application::terminationPending();
}

void TControl_Panel::runBegun() {
    if (m_planeStandIn) {
        m_planeStandIn->show();
    } else {
        Draw2D->show();
    }
}

// The comparison matters while the user types: setText would move the cursor to the end and emit
// textChanged, sending the text to the core once more. If "12" is typed and the core reports "12"
// back, the field is left untouched.
void TControl_Panel::fieldChanged(PanelField field) {
    QLineEdit* edit = fieldEdit(field);
    const QString text = QString::fromStdString(m_core->text(field));
    if (edit->text() != text) {
        edit->setText(text);
    }
}

void TControl_Panel::switchChanged(PanelSwitch which) {
    ui::ClickLabel* label = switchLabel(which);
    if (which == PanelSwitch::Inside) {
        label->setText(m_core->inside() ? tr("Circle in") : tr("Circle out"));
    } else {
        label->setText(m_core->clockwise() ? QStringLiteral(" -") : QStringLiteral(" +"));
    }
    // The captions differ in width, and a label keeps its old size until it is told to fit the new
    // text.
    label->adjustSize();
}

// When the slider itself caused the change it already has this value, and the exchange ends here.
void TControl_Panel::paceChanged(int pace) {
    if (TrackBar1->value() != pace) {
        TrackBar1->setValue(pace);
    }
}
