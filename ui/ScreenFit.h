#pragma once

#include <QRect>

class QWidget;

namespace ui {

// Keeps a top-level window on the screen's available area. A window that
// fits where it is stays untouched; one that runs off is moved back, up and
// left as far as needed. One larger than the area gives up the difference
// from a picture it shows: the picture then sits in a scroll area, with
// scroll bars in the directions it no longer fits.
class ScreenFit {
public:
    // `window` is the top-level; `form` the widget (the window itself or a
    // child of it) that holds `picture` at its top-left corner and may
    // shrink; either may be null for a window without one. Uses the
    // available area of the window's screen.
    static void fit(QWidget* window, QWidget* form = nullptr, QWidget* picture = nullptr);
    // The same within the given area (logical pixels).
    static void fit(QWidget* window, QWidget* form, QWidget* picture, const QRect& available);

    // For a window that lays out what it holds (a dialog, a text window): one
    // larger than the area is made smaller, as far as its minimum size lets
    // it, so that its text views scroll and its other parts shrink; then it
    // is moved back as `fit` moves a window. Before the window system has
    // framed the window, the frame of the program's other windows stands for
    // its own: it may be called before the window first shows.
    static void fitLaidOut(QWidget* window);
    static void fitLaidOut(QWidget* window, const QRect& available);
};

} // namespace ui
