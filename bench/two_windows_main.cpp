// The floor of bench/startup.sh: the least a Qt program can do to show what
// the program shows at start, a window the size of the control panel and a
// 600 x 600 plane, where the program puts them and under the same titles, so
// that the same wait sees both. With --controls the panel holds what the
// program's panel holds, made the plainest way: three buttons, nine
// single-line fields with numbers in them, captions and a vertical slider.
// Their text loads the fonts (fontconfig, FreeType, HarfBuzz, a font file),
// so the floor then pays for what any panel of that kind pays for.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QPainter>
#include <QWidget>

namespace {

// A white plane, painted whole at every paint.
class Plane : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget panel;
    panel.setWindowTitle(QStringLiteral("Control panel"));
    // The control panel's client area.
    panel.resize(259, 302);
    panel.move(33, 51);
    if (QApplication::arguments().contains(QStringLiteral("--controls"))) {
        const char* buttons[] = {"Setting", "Start", "Exit"};
        for (int i = 0; i < 3; ++i) {
            auto* button = new QPushButton(QString::fromLatin1(buttons[i]), &panel);
            button->setGeometry(8 + 84 * i, 8, 76, 25);
        }
        const char* fields[] = {"-30", "30", "-30", "30", "16", "4", "1.5", "1", "1"};
        for (int i = 0; i < 9; ++i) {
            auto* label = new QLabel(QStringLiteral("Field %1 =").arg(i + 1), &panel);
            label->move(8, 44 + 26 * i);
            auto* edit = new QLineEdit(QString::fromLatin1(fields[i]), &panel);
            edit->setGeometry(90, 40 + 26 * i, 80, 21);
        }
        for (const char* caption : {"Circle out", "Turn Dir.", "+", "max", "min"}) {
            new QLabel(QString::fromLatin1(caption), &panel);
        }
        auto* slider = new QSlider(Qt::Vertical, &panel);
        slider->setGeometry(220, 44, 24, 200);
    }
    Plane plane;
    plane.setWindowTitle(QStringLiteral("Rolling the Circle on the Circle"));
    plane.setAttribute(Qt::WA_OpaquePaintEvent);
    plane.resize(600, 600);
    plane.move(300, 50);
    panel.show();
    plane.show();
    return QApplication::exec();
}
