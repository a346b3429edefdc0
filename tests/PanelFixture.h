#pragma once

// A fresh panel for each test, with failures collected instead of shown.

#include <QTest>

#include <cmath>
#include <functional>

#include "ControlPanel/ControlPanel.h"
#include "Graph2d_2006/FloatCheck.h"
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

inline bool near(TVector v, double x, double y, double tol) {
    return std::fabs(v.x - x) <= tol && std::fabs(v.y - y) <= tol;
}

inline QString describe(TVector v) {
    return QString("(%1, %2)").arg(v.x, 0, 'g', 17).arg(v.y, 0, 'g', 17);
}

} // namespace fixture

using namespace fixture;
