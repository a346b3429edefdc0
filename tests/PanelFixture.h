#pragma once

// A fresh panel for each test, with failures collected instead of shown.

#include <QApplication>
#include <QTest>

#include <cmath>
#include <functional>
#include <utility>

#include "ControlPanel/qt/ControlPanel.h"
#include "Graph2d_2006/FloatCheck.h"
#include "Settings/FieldTable.h"
#include "ui/Application.h"

namespace fixture {

inline QStringList errors;

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kGreen = qRgb(0, 170, 0);

// A fresh panel whose run is driven step by step: every wait for a tick
// counts a step, lets the test act, then delivers the tick at once.
struct Panel {
    TControl_Panel panel;
    int steps = 0;
    std::function<void(int)> duringWait;

    Panel() {
        errors.clear();
        panel.setTickDriver([this] {
            ++steps;
            if (duringWait) {
                duringWait(steps);
            }
            panel.Timer1Timer();
        });
    }
    TDraw2D& plane() { return *panel.Draw2D; }
    AnimationState& s() { return panel.state; }
    QRgb px(int x, int y) { return plane().canvas().image().pixel(x, y); }
    QImage image() { return plane().canvas().image(); }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    void setting() { click(panel.Button2); }
    int start() {
        const int before = steps;
        click(panel.Start_Button);
        return steps - before;
    }
    bool anyPixel(QRgb colour) {
        const QImage im = image();
        for (int y = 0; y < im.height(); ++y) {
            for (int x = 0; x < im.width(); ++x) {
                if (im.pixel(x, y) == colour) {
                    return true;
                }
            }
        }
        return false;
    }
};

// The panel's controls by name, so that a data table can name the control a
// row is about: a field by its key in the field table ("x1", "fixed-radius"),
// through the panel's own map from fields to line edits; the others by their
// member names. Null for a name the panel does not have or a control that is
// not a W.
template <class W = QWidget> W* findControl(TControl_Panel& c, const QString& name) {
    for (const FieldRow& row : fieldTable()) {
        if (name == QLatin1String(row.key.data(), static_cast<qsizetype>(row.key.size()))) {
            return qobject_cast<W*>(c.fieldEdit(row.field));
        }
    }
    const std::pair<const char*, QWidget*> controls[] = {
        {"Button2", c.Button2},           {"Start_Button", c.Start_Button},
        {"Button1", c.Button1},           {"StaticText3", c.StaticText3},
        {"StaticText19", c.StaticText19}, {"TrackBar1", c.TrackBar1}};
    for (const auto& [controlName, widget] : controls) {
        if (name == QLatin1String(controlName)) {
            return qobject_cast<W*>(widget);
        }
    }
    return nullptr;
}

// Presses Tab from the focused Start button round to it again: the controls
// must come in the panel's order (the two switches are not among them).
// Empty when they do, else where the walk went wrong.
inline QString walkTabOrder(TControl_Panel& c) {
    const QList<QWidget*> order{c.Start_Button, c.Button1,   c.EditX1,      c.EditX2, c.EditY1,
                                c.EditR1,       c.Button2,   c.EditR0,      c.EditP,  c.EditN,
                                c.EditV2,       c.TrackBar1, c.Start_Button};
    if (QApplication::focusWidget() != order[0]) {
        return QStringLiteral("the walk does not start on Start");
    }
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() != order[i]) {
            const QWidget* got = QApplication::focusWidget();
            return QStringLiteral("Tab %1 went to %2, not %3")
                .arg(i)
                .arg(got ? got->objectName() + '/' + got->metaObject()->className()
                         : QStringLiteral("nothing"))
                .arg(order[i]->objectName() + '/' + order[i]->metaObject()->className());
        }
    }
    return {};
}

struct Halted {
    int status;
};

// While it lives, the program's end throws Halted instead of ending the
// process, so that a test can watch Exit. The end is put back when it goes,
// also when a failed check leaves the test early: a later test that reaches
// it by mistake must not end the whole suite with status 0.
class HaltThrows {
public:
    HaltThrows() {
        ui::Application::setHaltHandler([](int status) { throw Halted{status}; });
    }
    ~HaltThrows() { ui::Application::setHaltHandler(nullptr); }
    HaltThrows(const HaltThrows&) = delete;
    HaltThrows& operator=(const HaltThrows&) = delete;
};

inline bool near(TVector v, double x, double y, double tol) {
    return std::fabs(v.x - x) <= tol && std::fabs(v.y - y) <= tol;
}

inline QString describe(TVector v) {
    return QString("(%1, %2)").arg(v.x, 0, 'g', 17).arg(v.y, 0, 'g', 17);
}

} // namespace fixture

using namespace fixture;
