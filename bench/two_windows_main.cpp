// The floor of bench/startup.sh: the least a Qt program can do to show what
// the program shows at start, a window the size of the control panel and a
// 600 x 600 plane, where the program puts them and under the same titles, so
// that the same wait sees both. With --words the panel holds a line of text,
// as the program's does: the fonts that any text loads (fontconfig, FreeType,
// HarfBuzz, a font file) are then in the floor too.

#include <QApplication>
#include <QLabel>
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
    if (QApplication::arguments().contains(QStringLiteral("--words"))) {
        auto* words = new QLabel(QStringLiteral("Rolling the Circle on the Circle"), &panel);
        words->move(8, 8);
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
