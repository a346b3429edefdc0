#include "ui/ScreenFit.h"

#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace ui {

namespace {

// The frame around the client area: a window manager's on X11, the title
// bar Qt draws itself on Wayland; nothing while none is known (before a
// window manager has framed the window, or where there is none).
QSize frameExtra(const QWidget* window) {
    return window->frameGeometry().size() - window->geometry().size();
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

} // namespace ui
