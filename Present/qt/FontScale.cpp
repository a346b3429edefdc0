/*
 * Steps a scale factor up or down and applies it to the windows the callback returns at that
 * moment. Each change first records the fonts and geometry of windows not seen before, then
 * computes the new values from those records, never from the current sizes. Rounding therefore
 * does not build up over repeated steps, and factor 1.0 restores the recorded values.
 */
#include "Present/qt/FontScale.h"

#include <QApplication>
#include <QLayout>

#include <cmath>
#include <iterator>

FontScale::FontScale(std::function<QList<QWidget*>()> windows, QObject* parent)
    : QObject(parent), m_windows(std::move(windows)) {}

void FontScale::larger() {
    if (m_step + 1 < std::size(kSteps)) {
        ++m_step;
        apply();
    }
}

void FontScale::smaller() {
    // The step is unsigned, so decrementing it at 0 would wrap round and index far outside kSteps.
    if (m_step > 0) {
        --m_step;
        apply();
    }
}

// Must run before apply() changes the window; a second recording would take scaled sizes for
// originals.
void FontScale::remember(QWidget* window) {
    for (const QPointer<QWidget>& w : m_remembered) {
        if (w == window) {
            return;
        }
    }
    m_remembered.append(window);
    QList<QWidget*> widgets{window};
    for (QWidget* child : window->findChildren<QWidget*>()) {
        // Windows of their own among its children scale on their own.
        if (child->window() == window) {
            widgets.append(child);
        }
    }
    for (QWidget* w : widgets) {
        Original o;
        o.widget = w;
        o.ownFont = w->testAttribute(Qt::WA_SetFont);
        o.font = o.ownFont ? w->font() : QApplication::font(w);
        QWidget* parent = w == window ? nullptr : w->parentWidget();
        // A window counts as placed when it has no layout itself, a child when its parent has
        // none.
        o.placed = w == window ? window->layout() == nullptr : parent->layout() == nullptr;
        o.geometry = w->geometry();
        m_originals.push_back(o);
    }
}

void FontScale::apply() {
    const double k = factor();
    const QList<QWidget*> windows = m_windows();
    for (QWidget* window : windows) {
        remember(window);
    }
    const auto scaled = [k](const QFont& original) {
        QFont f = original;
        if (original.pointSizeF() > 0) {
            f.setPointSizeF(original.pointSizeF() * k);
        } else {
            // A font set in pixels reports a point size of -1, so its pixel size is scaled: 13 at
            // 1.25 gives 16.
            f.setPixelSize(int(std::lround(original.pixelSize() * k)));
        }
        return f;
    };
    const auto scaledRect = [k](const QRect& r) {
        return QRect(int(std::lround(r.x() * k)), int(std::lround(r.y() * k)),
                     int(std::lround(r.width() * k)), int(std::lround(r.height() * k)));
    };
    for (const Original& o : m_originals) {
        QWidget* w = o.widget;
        // The pointer is null once the widget has been deleted.
        if (!w) {
            continue;
        }
        const bool isWindow = w->isWindow();
        // The window's own font carries the scale to every control that has
        // none of its own.
        if (o.ownFont || isWindow) {
            if (k == 1.0 && !o.ownFont) {
                w->setFont(QFont());
                w->setAttribute(Qt::WA_SetFont, false);
            } else {
                w->setFont(k == 1.0 ? o.font : scaled(o.font));
            }
        }
        if (!o.placed) {
            if (isWindow && k == 1.0) {
                w->resize(o.geometry.size());
            }
            continue;
        }
        if (isWindow) {
            // The window keeps its place; its client area grows.
            w->resize(k == 1.0 ? o.geometry.size() : scaledRect(o.geometry).size());
        } else {
            w->setGeometry(k == 1.0 ? o.geometry : scaledRect(o.geometry));
        }
    }
    // Runs after the fonts are set, so the size hints reflect them; expandedTo only enlarges.
    for (QWidget* window : windows) {
        if (window->layout() && k != 1.0) {
            window->resize(window->size().expandedTo(window->sizeHint()));
        }
    }
}
