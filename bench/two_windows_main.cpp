// The floor of bench/startup.sh: the least a Qt program can do to show what
// the program shows at start, a window the size of the control panel and a
// 600 x 600 plane, where the program puts them and under the same titles, so
// that the same wait sees both. With --controls the windows hold what the
// program's hold, made the plainest way: in the panel three buttons, nine
// single-line fields with numbers in them, captions sized to their text and a
// vertical slider, in the panel's fonts (sans serif at 11, 13 and 14 px); on
// the plane the set-up picture's two circles. Their text loads the fonts
// (fontconfig, FreeType, HarfBuzz, the font files), so the floor then pays for
// what any panel of that kind pays for.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

namespace {

// A white plane, painted whole at every paint, with two circles if asked.
class Plane : public QWidget {
public:
    bool circles = false;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (circles) {
            p.setPen(QColor(0, 128, 0));
            p.drawEllipse(QPoint(300, 300), 160, 160);
            p.drawEllipse(QPoint(500, 300), 40, 40);
        }
    }
};

QFont sansFont(int pixelSize) {
    QFont f(QStringLiteral("Sans Serif"));
    f.setPixelSize(pixelSize);
    return f;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget panel;
    panel.setWindowTitle(QStringLiteral("Control panel"));
    // The control panel's client area.
    panel.resize(259, 302);
    panel.move(33, 51);
    const bool controls = QApplication::arguments().contains(QStringLiteral("--controls"));
    if (controls) {
        panel.setFont(sansFont(11));
        const char* buttons[] = {"Setting", "Start", "Exit"};
        for (int i = 0; i < 3; ++i) {
            auto* button = new QPushButton(QString::fromLatin1(buttons[i]), &panel);
            button->setGeometry(8 + 84 * i, 8, 76, 25);
        }
        const char* fields[] = {"-30", "30", "-30", "30", "16", "4", "1.5", "1", "1"};
        for (int i = 0; i < 9; ++i) {
            auto* label = new QLabel(QStringLiteral("Field %1 =").arg(i + 1), &panel);
            label->setFont(sansFont(13));
            label->move(8, 44 + 26 * i);
            label->adjustSize();
            auto* edit = new QLineEdit(QString::fromLatin1(fields[i]), &panel);
            edit->setGeometry(90, 40 + 26 * i, 80, 21);
        }
        for (const char* caption : {"Circle out", "Turn Dir.", "+", "max", "min"}) {
            auto* label = new QLabel(QString::fromLatin1(caption), &panel);
            label->setFont(sansFont(caption[0] == '+' ? 14 : 13));
            label->adjustSize();
        }
        auto* slider = new QSlider(Qt::Vertical, &panel);
        slider->setGeometry(220, 44, 24, 200);
    }
    Plane plane;
    plane.circles = controls;
    plane.setWindowTitle(QStringLiteral("Rolling the Circle on the Circle"));
    plane.setAttribute(Qt::WA_OpaquePaintEvent);
    plane.resize(600, 600);
    plane.move(300, 50);
    panel.show();
    plane.show();
    return QApplication::exec();
}
