/*
 * Lays an explanation over the plane: the dashed path of the wheel's centre, the arm to the pen,
 * the point of contact and a count of the wheel's turns. The shown values are first turned into
 * pixel positions by place; draw then paints them, both for the live layer and for a copy of the
 * plane's image. During a run the layer repaints only what moves, remembering in m_moving the area
 * last covered so that the old figures are wiped. The dashed path is not part of that area and is
 * renewed after a "Setting".
 */
#include "ControlPanel/qt/ExplainLayer.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <optional>

#include "ControlPanel/ExplainGeometry.h"
#include "ControlPanel/qt/ControlPanel.h"
#include "ControlPanel/qt/PanelActions.h"
#include "ControlPanel/qt/PanelModel.h"
#include "Graph2d_2006/FloatCheck.h"
#include "Graph2d_2006/PlaneMapping.h"
#include "ui/ActionRegistry.h"

namespace {

// Colours none of the plane's figures use (red, green and blue circles, a
// teal trace), dark enough to read on white and on the trace.
const QColor kPathColour(128, 0, 160);   // the centre and its path: violet
const QColor kArmColour(230, 110, 0);    // the arm and the pen: orange
const QColor kContactColour(200, 0, 90); // where the circles touch: crimson
// Beyond this, in pixels, a figure is far off the plane: left out rather than
// handed to the painter, whose integer rasteriser has a range.
constexpr double kFarOff = 1e7;
constexpr int kTextPixels = 14;
constexpr double kTextMargin = 6;
constexpr double kTextPadding = 4;

// The layer on the plane's pixels: positions between pixels, measured to the
// pixels' centres as the plane draws them.
struct Placed {
    QPointF fixedCenter;
    QPointF center;
    QPointF pen;
    // Empty when the geometry gives no point of contact; the dot is then left out.
    std::optional<QPointF> contact;
    // The path's half-axes in pixels. They differ when the two axes have different scales, and the
    // circle is then drawn as an ellipse.
    double pathX = 0;
    double pathY = 0;
    // False when a position or half-axis reaches kFarOff; only the counter is drawn then.
    bool near = true;
    QString counter;
};

// Gives nothing when the geometry or the mapping fails with FloatError; draw then paints nothing
// at all, not even the counter.
std::optional<Placed> place(const PlaneShown& shown, bool rolling, QSize plane) {
    try {
        const ExplainGeometry g = ExplainGeometry::of(shown, rolling);
        PlaneMapping map;
        map.SetWindow(plane.width(), plane.height(), shown.x1, shown.x2, shown.y1, shown.y2);
        // World y grows upwards and pixel y downwards, hence the subtraction; the half moves from
        // a pixel's edge to its centre. With scales of 30 and offsets of 300, the point (2, 2)
        // lands on (360.5, 240.5).
        const auto at = [&map](TVector v) {
            return QPointF(store(Ext(map.ScaleX) * Ext(v.x) + Ext(map.OffsetX)) + 0.5,
                           store(Ext(map.OffsetY) - Ext(map.ScaleY) * Ext(v.y)) + 0.5);
        };
        Placed p;
        p.fixedCenter = at(g.fixedCenter);
        p.center = at(g.wheelCenter);
        p.pen = at(g.penTip);
        if (g.contact) {
            p.contact = at(*g.contact);
        }
        // The absolute value keeps the half-axes from being negative, whatever the sign of the
        // scale.
        p.pathX = store(ext::abs(Ext(map.ScaleX) * Ext(g.pathRadius)));
        p.pathY = store(ext::abs(Ext(map.ScaleY) * Ext(g.pathRadius)));
        const auto near = [](QPointF q) {
            return std::fabs(q.x()) < kFarOff && std::fabs(q.y()) < kFarOff;
        };
        // One far figure drops them all. A NaN fails these comparisons too and so counts as far
        // off.
        p.near = near(p.fixedCenter) && near(p.center) && near(p.pen) &&
                 (!p.contact || near(*p.contact)) && p.pathX < kFarOff && p.pathY < kFarOff;
        // The core's sentence, worded by the catalogue where there is one.
        p.counter = QCoreApplication::translate("ExplainLayer",
                                                "the wheel has turned %1 times about its centre")
                        .arg(QString::fromStdString(wheelTurnsNumber(g.wheelTurns)));
        return p;
    } catch (const FloatError&) {
        return std::nullopt;
    }
}

QFont counterFont() {
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(kTextPixels);
    return font;
}

// Measured with the same font that draw uses, so the text fits. A text 200 wide and 17 high gives
// a box of 208 x 25 with its corner at (6, 6).
QRectF counterBox(const QString& text) {
    const QFontMetricsF metrics(counterFont());
    return QRectF(kTextMargin, kTextMargin, metrics.horizontalAdvance(text) + 2 * kTextPadding,
                  metrics.height() + 2 * kTextPadding);
}

QRectF dot(QPointF at, double radius) {
    return QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius);
}

} // namespace

ExplainLayer::ExplainLayer(TControl_Panel& panel, QWidget* view) : QWidget(view), m_panel(panel) {
    // Clicks and the right-click menu go to the plane beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Without a background of its own the layer leaves the plane visible between the figures.
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(view->rect());
    view->installEventFilter(this);
    hide();
}

// Needs the panel's model to exist already. The view owns the layer, and the layer is the context
// of each connection, so these end when it is destroyed.
ExplainLayer* ExplainLayer::attach(TControl_Panel& panel) {
    PanelModel& model = *panel.model();
    auto* layer = new ExplainLayer(panel, model.planeView());
    layer->m_action = panelActions(panel).add("explain", new QAction(layer));
    // While hidden the layer does not follow the run, so the remembered area may be out of date;
    // it is worked out afresh at each switch.
    connect(layer->m_action, &QAction::toggled, layer, [layer](bool on) {
        layer->setVisible(on);
        layer->m_moving = layer->movingArea();
    });
    // A Setting may move the window and the circles: all of it again.
    connect(&model, &PanelModel::settingDone, layer, [layer] {
        layer->m_moving = layer->movingArea();
        layer->update();
    });
    connect(&model, &PanelModel::runStarted, layer, &ExplainLayer::follow);
    connect(&model, &PanelModel::stepMade, layer, &ExplainLayer::follow);
    connect(&model, &PanelModel::pausedChanged, layer, &ExplainLayer::follow);
    connect(&model, &PanelModel::runEnded, layer, &ExplainLayer::follow);
    return layer;
}

// The later figures cover the earlier ones: the path lies lowest and the contact dot on top. The
// painter's own settings are restored at the end.
void ExplainLayer::draw(QPainter& painter, const PlaneShown& shown, bool rolling, QSize plane) {
    const std::optional<Placed> placed = place(shown, rolling, plane);
    if (!placed) {
        return;
    }
    const Placed& p = *placed;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (p.near) {
        QPen path(kPathColour, 1.5, Qt::DashLine);
        painter.setPen(path);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(p.fixedCenter, p.pathX, p.pathY);

        painter.setPen(QPen(kArmColour, 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(p.center, p.pen);
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(kArmColour);
        painter.drawEllipse(dot(p.pen, 3.5));

        painter.setBrush(kPathColour);
        painter.drawEllipse(dot(p.center, 4));
        if (p.contact) {
            painter.setPen(QPen(Qt::white, 1.5));
            painter.setBrush(kContactColour);
            painter.drawEllipse(dot(*p.contact, 5));
        }
    }
    // Outside the test above, so the count stays readable even when the figures are too far off to
    // draw.
    const QRectF box = counterBox(p.counter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawRoundedRect(box, 3, 3);
    painter.setFont(counterFont());
    painter.setPen(Qt::black);
    painter.drawText(box.adjusted(kTextPadding, kTextPadding, -kTextPadding, -kTextPadding),
                     Qt::AlignLeft | Qt::AlignVCenter, p.counter);
    painter.restore();
}

// Paints on a copy and leaves the given image as it was; the layer's own state plays no part.
QImage ExplainLayer::over(const QImage& plane, const PlaneShown& shown, bool rolling) {
    QImage image = plane.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    draw(painter, shown, rolling, plane.size());
    painter.end();
    return image;
}

// Placed by the size of the plane's image, not the widget's, so the figures match the plane's
// pixels. Everything is drawn each time, and Qt clips it to the area asked for.
void ExplainLayer::paintEvent(QPaintEvent*) {
    const PanelModel& model = *m_panel.model();
    QPainter painter(this);
    draw(painter, model.shown(), model.steps() > 0, model.planeImage().size());
}

bool ExplainLayer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == parentWidget()) {
        setGeometry(parentWidget()->rect());
    }
    return QWidget::eventFilter(watched, event);
}

// The area that a step can change: the counter and the figures that move with the wheel. If
// nothing can be placed, the whole layer is taken.
QRect ExplainLayer::movingArea() const {
    const PanelModel& model = *m_panel.model();
    const std::optional<Placed> p =
        place(model.shown(), model.steps() > 0, model.planeImage().size());
    if (!p) {
        return rect();
    }
    // Joining rectangles gives the one that encloses both, so the area always reaches from the
    // counter to the figures.
    QRectF area = counterBox(p->counter);
    if (p->near) {
        // The arm's ends and the dots, with room for their widths.
        QRectF figures = QRectF(p->center, p->pen).normalized().adjusted(-6, -6, 6, 6);
        if (p->contact) {
            figures |= dot(*p->contact, 7);
        }
        area |= figures;
    }
    // Rounded outwards, with a pixel more for soft edges, then cut to the layer. A counter box
    // from (6, 6) to (214, 31) and figures reaching (146.5, 106.5) give (5, 5) to (215, 108).
    return area.toAlignedRect().adjusted(-1, -1, 1, 1) & rect();
}

// The old area is repainted along with the new one; otherwise the previous arm and dots would stay
// visible.
void ExplainLayer::follow() {
    if (!isVisible()) {
        return;
    }
    const QRect now = movingArea();
    update(m_moving | now);
    m_moving = now;
}
