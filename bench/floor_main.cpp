// The floor the program is measured against: the least a Qt program can do
// that shows something changing every 20 ms, a 40 x 40 square repainted in
// alternating colours on its own timer.

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class Square : public QWidget {
public:
    Square() {
        setAttribute(Qt::WA_OpaquePaintEvent);
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            m_on = !m_on;
            update(QRect(0, 0, 40, 40));
        });
        m_timer.start();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(QRect(0, 0, 40, 40), m_on ? Qt::blue : Qt::white);
    }

private:
    QTimer m_timer;
    bool m_on = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Square w;
    w.setWindowTitle(QStringLiteral("floor"));
    w.resize(100, 100);
    w.show();
    return QApplication::exec();
}
