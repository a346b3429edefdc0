#include "Present/qt/PresentView.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QShowEvent>

namespace {

// The union of the areas, halves first: adding them one by one to an ever
// more complex region would cost in the square of their number.
QRegion unite(const QRect* areas, qsizetype count) {
    if (count == 1) {
        return QRegion(areas[0]);
    }
    const qsizetype half = count / 2;
    return unite(areas, half).united(unite(areas + half, count - half));
}

} // namespace

PresentView::PresentView(std::function<PlaneShown()> shown, QWidget* parent)
    : QWidget(parent), m_shown(std::move(shown)) {
    // Every pixel comes from the picture: nothing to clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void PresentView::setStyle(const PresentStyle& style) {
    if (style == m_style) {
        return;
    }
    m_style = style;
    m_stale = true;
    update();
}

void PresentView::takeUp(const TraceRecord& trace, const std::optional<PlaneShown>& window) {
    m_shared = &trace;
    m_own = TraceRecord();
    m_hasScene = window.has_value();
    m_wheel.reset();
    if (window) {
        m_window = *window;
        m_wheel = PresentDrawing::wheelOf(m_shown(), trace.wheelColour());
    }
    m_stale = true;
    update();
}

void PresentView::clearScene() {
    m_hasScene = false;
    if (!m_shared) {
        m_own = TraceRecord();
    }
    m_wheel.reset();
    m_stale = true;
    update();
}

void PresentView::settingBegun() {
    clearScene();
}

void PresentView::traceStarted(TVector tip) {
    // The window, the fixed circle and the wheel's radius are read by now.
    m_window = m_shown();
    if (!m_shared) {
        m_own.traceStarted(tip);
    }
    m_hasScene = true;
    m_stale = true;
    update();
}

void PresentView::wheelDrawn(TRgb colour, TVector from, TVector to) {
    if (!m_shared) {
        m_own.wheelDrawn(colour, from, to);
    }
    if (!m_hasScene) {
        return;
    }
    const bool segment = from.x != to.x || from.y != to.y;
    // Hidden, the whole picture is drawn when it shows again.
    if (segment && !isVisible()) {
        m_stale = true;
    }
    // What the step changed (the new segment, the wheel where it was and
    // where it is) goes to Qt as one region: each update() of its own would
    // be united with those before it in Qt's bookkeeping.
    PresentDrawing::Areas areas;
    if (segment && !m_stale) {
        QPainter p(&m_base);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(m_base.devicePixelRatio(), m_base.devicePixelRatio());
        m_baseDrawing.drawSegment(p, from, to);
        m_baseDrawing.addSegmentAreas(from, to, areas);
    }
    moveWheel(PresentDrawing::wheelOf(m_shown(), colour), areas);
    if (!areas.isEmpty()) {
        update(unite(areas.constData(), areas.size()));
    }
}

void PresentView::moveWheel(std::optional<PresentDrawing::Wheel> wheel,
                            PresentDrawing::Areas& areas) {
    const auto same = [](const PresentDrawing::Wheel& a, const PresentDrawing::Wheel& b) {
        return a.center == b.center && a.radius == b.radius && a.colour == b.colour &&
               a.longSpoke.from == b.longSpoke.from && a.longSpoke.to == b.longSpoke.to &&
               a.crossSpoke.from == b.crossSpoke.from && a.crossSpoke.to == b.crossSpoke.to;
    };
    if (wheel.has_value() == m_wheel.has_value() && (!wheel || same(*wheel, *m_wheel))) {
        return;
    }
    if (isVisible() && !m_stale) {
        if (m_wheel) {
            m_baseDrawing.addWheelAreas(*m_wheel, areas);
        }
        if (wheel) {
            m_baseDrawing.addWheelAreas(*wheel, areas);
        }
    }
    m_wheel = std::move(wheel);
}

PresentDrawing PresentView::drawing() const {
    return PresentDrawing(m_window, size(), m_style);
}

void PresentView::rebuild() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (m_base.size() != pixels) {
        m_base = QImage(pixels, QImage::Format_RGB32);
    }
    m_base.setDevicePixelRatio(ratio);
    m_base.fill(m_style.paper());
    m_baseDrawing = drawing();
    if (m_hasScene) {
        QPainter p(&m_base);
        p.setRenderHint(QPainter::Antialiasing);
        m_baseDrawing.drawFixedCircle(p, m_window.fixedCenter, m_window.bigR);
        m_baseDrawing.drawTrace(p, record().points());
    }
    m_stale = false;
}

void PresentView::paintEvent(QPaintEvent* event) {
    if (m_stale) {
        rebuild();
    }
    QPainter p(this);
    if (m_base.devicePixelRatio() == 1.0) {
        // Straight into the window's buffer, area by area, where Qt allows.
        m_blit.paint(*this, p, m_base, event->region());
    } else {
        // One copy of the region's bounding rectangle: the painter is
        // clipped to the region, and one call costs less than one for each
        // of its many small rectangles.
        const QRect r = event->region().boundingRect();
        p.drawImage(
            r, m_base,
            QRectF(r.topLeft() * m_base.devicePixelRatio(), r.size() * m_base.devicePixelRatio()));
    }
    // The wheel, drawn again at every step, without antialiasing: it moves
    // on at once, and smoothing its edges at a full screen's scale cost the
    // program about a tenth more per step (bench/screen_cost.sh, PRESENT=1).
    if (m_wheel && m_hasScene) {
        m_baseDrawing.drawWheel(p, *m_wheel);
    }
}

void PresentView::resizeEvent(QResizeEvent* event) {
    m_stale = true;
    QWidget::resizeEvent(event);
}

void PresentView::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit closed();
}

void PresentView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        emit visibleChanged(true);
    }
}

void PresentView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) {
        emit visibleChanged(false);
    }
}

QImage PresentView::picture() {
    return grab().toImage();
}
