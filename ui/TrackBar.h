#pragma once

#include <QSlider>

namespace ui {

// A vertical track bar whose first position is at the top. Up and Page Up
// move towards the top, Down and Page Down towards the bottom; Left and Right
// follow Up and Down, since a keyboard user cannot tell which of them a
// vertical bar should take.
class TrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TrackBar(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace ui
