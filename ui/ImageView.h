#pragma once

#include <QVarLengthArray>
#include <QWidget>

#include "ui/Canvas.h"
#include "ui/WindowBlit.h"

namespace ui {

// Shows a canvas. Lines and ellipses mark the areas they touched; those are
// repainted together, in one pass, when the event loop is about to sleep (in
// a run, that is the wait for the next tick, once the step is drawn), or at
// once on request.
class ImageView : public QWidget {
    Q_OBJECT
public:
    explicit ImageView(QWidget* parent = nullptr);

    Canvas& canvas() { return m_canvas; }
    // Resizes the canvas and, as a picture-sized control does, itself.
    void setPictureSize(int width, int height);
    // Paints the whole image now, without waiting for the event loop.
    void repaintNow();
    // Paints what changed since the last paint, now.
    void showPending();
    int paintCount() const { return m_paintCount; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Canvas m_canvas;
    // Puts the canvas on the window, straight into its buffer where Qt allows.
    WindowBlit m_blit;
    // What changed since the last paint. Not update(): each call would post
    // an event and wake the loop, and the pixels would go out a figure at a
    // time instead of once per step.
    QVarLengthArray<QRect, 256> m_pending;
    QRect m_pendingBounds;
    int m_paintCount = 0;
};

} // namespace ui
