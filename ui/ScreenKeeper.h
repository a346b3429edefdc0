#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace ui {

// Keeps every window of the program on the screen as it shows: the facts,
// the help, the dialogs and message boxes, including those Qt makes. Each is
// fitted (ScreenFit::fitLaidOut) once it has settled its size and place and
// before it appears, so that it opens where it fits rather than being moved
// there later. Windows placed by their own rules are left out.
class ScreenKeeper : public QObject {
    Q_OBJECT
public:
    // From now on, as long as this object lives; `placed` are left out.
    explicit ScreenKeeper(QList<QWidget*> placed, QObject* parent = nullptr);
    ~ScreenKeeper() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QPointer<QWidget>> m_placed;
};

} // namespace ui
