#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "ControlPanel/PlaneShown.h"

class QAction;
class QPainter;
class TControl_Panel;

// "Explain", a check in both windows' right-click menus (F4): a layer laid
// over the plane's view, never into its pixels, that shows where the wheel
// touches the fixed circle, the wheel's centre and the circle it travels on,
// the arm from the centre to the pen, and how often the wheel has turned
// about its centre. It follows the panel model: every step, a pause, a single
// step, a Setting, the end of a run.
class ExplainLayer : public QWidget {
    Q_OBJECT
public:
    // Lays the layer, hidden, over the plane's view and adds the check to
    // both windows' menus.
    static ExplainLayer* attach(TControl_Panel& panel);

    QAction* action() const { return m_action; }

    // Draws the layer for what the plane shows onto a painter whose units
    // are the plane's pixels, for a plane of that size. rolling: a run has
    // made steps since the last Setting. Nothing is drawn where the values
    // cannot be worked out (no Setting yet, a window without an area).
    static void draw(QPainter& painter, const PlaneShown& shown, bool rolling, QSize plane);
    // The plane's picture with the layer over it, in a copy.
    static QImage over(const QImage& plane, const PlaneShown& shown, bool rolling);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ExplainLayer(TControl_Panel& panel, QWidget* view);
    // The part of the layer that moves with the wheel, as it stands now.
    QRect movingArea() const;
    // Repaints what moved: where it was and where it is.
    void follow();

    TControl_Panel& m_panel;
    QAction* m_action = nullptr;
    QRect m_moving;
};
