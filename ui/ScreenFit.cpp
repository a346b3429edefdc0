#include "ui/ScreenFit.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// The frame around the client area: a window manager's on X11, the title
// bar Qt draws itself on Wayland; nothing while none is known (before a
// window manager has framed the window, or where there is none).
QSize frameExtra(const QWidget* window) {
    return window->frameGeometry().size() - window->geometry().size();
}

// A window not framed yet (about to show for the first time, or shown and
// not yet framed by the window manager) will most likely get the frame the
// program's other windows have: the largest of theirs, as Qt guesses for a
// dialog it centres.
QSize expectedFrame(const QWidget* window) {
    QSize extra = frameExtra(window);
    if (!extra.isEmpty()) {
        return extra;
    }
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible()) {
            extra = extra.expandedTo(frameExtra(other));
        }
    }
    return extra;
}

// Moves the window, by its frame's top-left corner, as little as brings the
// frame inside the area, up and left first when it cannot fit at all.
void moveInside(QWidget* window, QSize extra, const QRect& available) {
    const QSize outer = window->size() + extra;
    const QPoint at = window->pos();
    const int x = std::max(available.left(),
                           std::min(at.x(), available.left() + available.width() - outer.width()));
    const int y = std::max(available.top(),
                           std::min(at.y(), available.top() + available.height() - outer.height()));
    if (QPoint(x, y) != at) {
        window->move(x, y);
    }
}

// Moves `picture` into a scroll area laid over `form` and shrinks both form
// and window by as much as the window is too large (`over`), with room for
// the scroll bars that this makes necessary.
void scrollPicture(QWidget* window, QWidget* form, QWidget* picture, QSize over) {
    auto* area = new QScrollArea(form);
    // The picture keeps its size; the area only shows a part of it.
    area->setWidgetResizable(false);
    area->setFrameShape(QFrame::NoFrame);
    // Clicking the picture must not take the focus from where it is, nor
    // should Tab stop at the area: keyboard and focus behave as before.
    area->setFocusPolicy(Qt::NoFocus);
    area->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    area->setWidget(picture);

    // A vertical bar takes width, which may call for a horizontal one, and
    // the other way round: twice settles it.
    bool vertical = over.height() > 0;
    bool horizontal = over.width() > 0;
    for (int i = 0; i < 2; ++i) {
        horizontal = horizontal || over.width() + (vertical ? bar : 0) > 0;
        vertical = vertical || over.height() + (horizontal ? bar : 0) > 0;
    }
    const QSize bars(vertical ? bar : 0, horizontal ? bar : 0);
    const QSize shrink(std::max(0, over.width() + bars.width()),
                       std::max(0, over.height() + bars.height()));
    const QSize size = form->size() + bars - shrink;
    const QSize delta = size - form->size();
    form->resize(size);
    area->setGeometry(0, 0, size.width(), size.height());
    area->show();
    if (window != form) {
        window->resize(window->size() + delta);
    }
}

} // namespace

void ScreenFit::fit(QWidget* window, QWidget* form, QWidget* picture) {
    const QScreen* screen = window->screen();
    if (!screen) {
        return;
    }
    fit(window, form, picture, screen->availableGeometry());
}

void ScreenFit::fit(QWidget* window, QWidget* form, QWidget* picture, const QRect& available) {
    const QSize extra = frameExtra(window);
    const QSize room = available.size() - extra;
    const QSize over = window->size() - room;
    if ((over.width() > 0 || over.height() > 0) && form && picture) {
        scrollPicture(window, form, picture, over);
    }
    // By the frame's top-left corner, as the window was placed.
    moveInside(window, extra, available);
}

void ScreenFit::fitLaidOut(QWidget* window) {
    // The screen the window is on; when it is on none (placed for a larger
    // one), the screen of the window it belongs to.
    const QScreen* screen = QGuiApplication::screenAt(window->geometry().center());
    if (!screen && window->parentWidget()) {
        screen = window->parentWidget()->window()->screen();
    }
    if (!screen) {
        screen = window->screen();
    }
    if (!screen) {
        return;
    }
    QRect available = screen->availableGeometry();
    // At a fractional scale Qt rounds a window's place and its size to the
    // screen's pixels each on its own: a far edge on the area's edge may
    // land a pixel beyond it. One logical pixel less keeps it inside.
    const qreal scale = screen->devicePixelRatio();
    if (scale != std::floor(scale)) {
        available.adjust(0, 0, -1, -1);
    }
    fitLaidOut(window, available);
}

void ScreenFit::fitLaidOut(QWidget* window, const QRect& available) {
    const QSize extra = expectedFrame(window);
    const QSize room = available.size() - extra;
    // The layout keeps its contents at their minimum sizes or above; resize
    // goes no further than the window's minimum size.
    const QSize size = window->size().boundedTo(room);
    if (size != window->size()) {
        window->resize(size);
    }
    moveInside(window, extra, available);
}

} // namespace ui
