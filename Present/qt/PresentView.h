#pragma once

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

#include "ControlPanel/TraceObserver.h"
#include "PictureFiles/TraceRecord.h"
#include "Present/qt/PresentDrawing.h"
#include "ui/WindowBlit.h"

// The plane's picture drawn anew at the view's size (PresentDrawing): the
// fixed circle, the trace so far and the wheel as it stands. It follows the
// trace as the panel draws it and keeps the fixed circle and the trace in an
// image of its own size; a step repaints only the new segment and the
// wheel's old and new places, so that a full screen costs about what the
// plane does. The trace is its own, recorded as it follows, or one kept
// elsewhere that it takes up when it shows (takeUp), so that it need not
// follow the steps while hidden.
class PresentView : public QWidget, public TraceObserver {
    Q_OBJECT
public:
    // shown: what the plane shows now, read when the trace starts and
    // whenever the wheel is drawn.
    explicit PresentView(std::function<PlaneShown()> shown, QWidget* parent = nullptr);

    void setStyle(const PresentStyle& style);
    const PresentStyle& style() const { return m_style; }

    // Takes up a trace kept elsewhere as it stands now, with the window it
    // began in (none: no trace begun since the plane was last cleared), and
    // the wheel where the plane shows it. From then on the view follows that
    // trace through the calls below without recording one of its own; the
    // trace must outlive the view.
    void takeUp(const TraceRecord& trace, const std::optional<PlaneShown>& window);
    // The plane was cleared and nothing stands on it yet (a Setting that
    // failed before it placed the wheel).
    void clearScene();

    // The picture as the view paints it, at its size.
    QImage picture();

    // TraceObserver.
    void settingBegun() override;
    void traceStarted(TVector tip) override;
    void wheelDrawn(TRgb colour, TVector from, TVector to) override;

signals:
    // The user closed the window.
    void closed();
    // The view was shown or hidden (not merely covered or minimised).
    void visibleChanged(bool visible);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const TraceRecord& record() const { return m_shared ? *m_shared : m_own; }
    PresentDrawing drawing() const;
    void rebuild();
    // Adds the wheel's old and new places to the areas to repaint.
    void moveWheel(std::optional<PresentDrawing::Wheel> wheel, PresentDrawing::Areas& areas);

    std::function<PlaneShown()> m_shown;
    PresentStyle m_style;
    // The scene: the window and fixed circle of the last Setting, the trace.
    bool m_hasScene = false;
    PlaneShown m_window;
    // The trace taken up, or none: then the view records its own.
    const TraceRecord* m_shared = nullptr;
    TraceRecord m_own;
    std::optional<PresentDrawing::Wheel> m_wheel;
    // The fixed circle and the trace at the view's size; rebuilt whole when
    // the scene, the size or the style changed, else drawn on a segment at a
    // time.
    QImage m_base;
    PresentDrawing m_baseDrawing;
    ui::WindowBlit m_blit;
    bool m_stale = true;
};
