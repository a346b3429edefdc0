#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <vector>

// The fonts of some windows, larger or smaller in steps (for the back of a
// classroom). A window laid out by hand (the panel: every control at its
// place) grows as a whole, its controls' places and sizes with the fonts; a
// window with a layout has only its fonts scaled and grows as its layout
// asks. Nothing is touched before the first change, and back at the first
// step every font, place and size is the one each window had.
class FontScale : public QObject {
    Q_OBJECT
public:
    static constexpr double kSteps[] = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

    // windows: the windows to scale, asked at every change (one made later
    // is scaled from then on).
    explicit FontScale(std::function<QList<QWidget*>()> windows, QObject* parent = nullptr);

    double factor() const { return kSteps[m_step]; }
    void larger();
    void smaller();

private:
    struct Original {
        QPointer<QWidget> widget;
        QFont font;
        bool ownFont = false;
        // Placed by hand: its geometry is scaled too.
        bool placed = false;
        QRect geometry;
    };

    void apply();
    void remember(QWidget* window);

    std::function<QList<QWidget*>()> m_windows;
    std::size_t m_step = 0;
    std::vector<Original> m_originals;
    QList<QPointer<QWidget>> m_remembered;
};
