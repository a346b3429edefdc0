// The two ways the canvas (and present mode's 32-bit picture) gets onto the
// window: which one the first paint takes, and that the window shows the
// picture's pixels whichever it is.

#include <QBackingStore>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>

#include "ui/ImageView.h"
#include "ui/WindowBlit.h"

using ui::WindowBlit;

namespace {

// Finders of a Qt whose window buffer is not where or what the fast way
// expects.
enum class Finder { Qt, None, AnotherImage, OnePixelRight, OneRowDown };

QImage* noBuffer(QPainter&, const QWidget&, QPoint&) {
    return nullptr;
}

QImage* anotherImage(QPainter&, const QWidget& widget, QPoint& offset) {
    static QImage other;
    if (other.size() != widget.window()->size()) {
        other = QImage(widget.window()->size(), QImage::Format_RGB32);
        other.fill(Qt::black);
    }
    offset = widget.mapTo(widget.window(), QPoint());
    return &other;
}

// The window's buffer as the backing store hands it out, with the widget
// placed off by the given shift.
template <int dx, int dy> QImage* shifted(QPainter&, const QWidget& widget, QPoint& offset) {
    offset = widget.mapTo(widget.window(), QPoint()) + QPoint(dx, dy);
    return static_cast<QImage*>(widget.backingStore()->paintDevice());
}

WindowBlit::BufferFinder finderOf(Finder f) {
    switch (f) {
    case Finder::Qt:
        return nullptr;
    case Finder::None:
        return noBuffer;
    case Finder::AnotherImage:
        return anotherImage;
    case Finder::OnePixelRight:
        return shifted<1, 0>;
    case Finder::OneRowDown:
        return shifted<0, 1>;
    }
    return nullptr;
}

// Every byte of every row different from its neighbours', so that a shifted,
// swapped or stale pixel shows.
void fillPattern(ui::Canvas& canvas, int seed) {
    for (int y = 0; y < canvas.height(); ++y) {
        uchar* row = canvas.scanLine(y);
        for (int i = 0; i < 3 * canvas.width(); ++i) {
            row[i] = uchar(seed + 7 * i + 13 * y + (i * y) / 5);
        }
    }
}

// A 32-bit picture painted as present mode's full screen paints its own.
class WideView : public QWidget {
public:
    explicit WideView(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
    QImage image;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        m_blit.paint(*this, p, image, event->region());
    }

private:
    WindowBlit m_blit;
};

// A view placed away from the window's corner, at an odd size: the canvas's,
// or a 32-bit picture's.
struct Window {
    QWidget host;
    ui::ImageView* view = new ui::ImageView(&host);
    WideView* wide = nullptr;

    explicit Window(bool wide32 = false) {
        host.resize(120, 80);
        view->move(13, 7);
        view->setPictureSize(61, 37);
        if (wide32) {
            view->hide();
            wide = new WideView(&host);
            wide->setGeometry(view->geometry());
            wide->image = QImage(view->size(), QImage::Format_RGB32);
        }
    }
    QWidget* shownView() const { return wide ? static_cast<QWidget*>(wide) : view; }

    // A pattern in the picture, which it returns as 32 bits.
    QImage fill(int seed) {
        fillPattern(view->canvas(), seed);
        const QImage pixels = view->canvas().image().convertToFormat(QImage::Format_RGB32);
        if (wide) {
            wide->image = pixels.copy();
        }
        return pixels;
    }

    // The view's pixels as the window system has them.
    QImage shown() const {
        return host.screen()
            ->grabWindow(host.winId(), view->x(), view->y(), view->width(), view->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
};

QString firstDifference(const QImage& got, const QImage& expected) {
    if (got.size() != expected.size()) {
        return QStringLiteral("sizes differ");
    }
    for (int y = 0; y < got.height(); ++y) {
        for (int x = 0; x < got.width(); ++x) {
            if (got.pixel(x, y) != expected.pixel(x, y)) {
                return QStringLiteral("at %1,%2: shown %3, drawn %4")
                    .arg(x)
                    .arg(y)
                    .arg(got.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(expected.pixel(x, y), 8, 16, QLatin1Char('0'));
            }
        }
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Finder)
Q_DECLARE_METATYPE(WindowBlit::Way)

class TestWindowBlit : public QObject {
    Q_OBJECT
private slots:
    void init() { forget(); }
    void cleanup() { forget(); }

    void wayAndPixels_data() {
        QTest::addColumn<QByteArray>("plainPaint");
        QTest::addColumn<Finder>("finder");
        QTest::addColumn<WindowBlit::Way>("way");
        QTest::addColumn<bool>("wide");
        using W = WindowBlit::Way;
        QTest::newRow("Qt's buffer") << QByteArray() << Finder::Qt << W::Fast << false;
        QTest::newRow("RC_PLAIN_PAINT=1") << QByteArray("1") << Finder::Qt << W::Plain << false;
        QTest::newRow("RC_PLAIN_PAINT=0") << QByteArray("0") << Finder::Qt << W::Fast << false;
        QTest::newRow("no buffer") << QByteArray() << Finder::None << W::Plain << false;
        QTest::newRow("another image") << QByteArray() << Finder::AnotherImage << W::Plain << false;
        QTest::newRow("offset one pixel right")
            << QByteArray() << Finder::OnePixelRight << W::Plain << false;
        QTest::newRow("offset one row down")
            << QByteArray() << Finder::OneRowDown << W::Plain << false;
        QTest::newRow("32-bit, Qt's buffer") << QByteArray() << Finder::Qt << W::Fast << true;
        QTest::newRow("32-bit, RC_PLAIN_PAINT=1")
            << QByteArray("1") << Finder::Qt << W::Plain << true;
        QTest::newRow("32-bit, offset one pixel right")
            << QByteArray() << Finder::OnePixelRight << W::Plain << true;
    }

    // The first paint into the window takes the way; the window then shows
    // the canvas, pixel for pixel, after a whole paint and after paints of
    // small areas of every width the row expansion treats apart.
    void wayAndPixels() {
        QFETCH(QByteArray, plainPaint);
        QFETCH(Finder, finder);
        QFETCH(WindowBlit::Way, way);
        QFETCH(bool, wide);
        if (!plainPaint.isEmpty()) {
            qputenv("RC_PLAIN_PAINT", plainPaint);
        }
        WindowBlit::setBufferFinder(finderOf(finder));
        if (way == WindowBlit::Way::Plain && plainPaint.isEmpty()) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("painting the plain way"));
        }

        Window w(wide);
        const QImage first = w.fill(0);
        QCOMPARE(WindowBlit::way(), WindowBlit::Way::Undecided);
        w.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.host));
        w.shownView()->repaint();
        QCOMPARE(WindowBlit::way(), way);
        QString difference = firstDifference(w.shown(), first);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));

        const QImage second = w.fill(101);
        QImage expected = first;
        QPainter onExpected(&expected);
        for (const QRect area :
             {QRect(0, 0, 1, 1), QRect(5, 3, 3, 9), QRect(17, 20, 7, 4), QRect(28, 0, 33, 37)}) {
            w.shownView()->repaint(area);
            onExpected.drawImage(area.topLeft(), second, area);
        }
        onExpected.end();
        difference = firstDifference(w.shown(), expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QCOMPARE(WindowBlit::way(), way);
    }

    // A picture of the view taken with grab() is painted the plain way and
    // says nothing of the window's buffer: the window's first paint decides.
    void grabDecidesNothing() {
        Window w;
        fillPattern(w.view->canvas(), 3);
        const QImage grabbed = w.view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(WindowBlit::way(), WindowBlit::Way::Undecided);
        const QString difference = firstDifference(
            grabbed, w.view->canvas().image().convertToFormat(QImage::Format_RGB32));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        w.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.host));
        w.view->repaintNow();
        QCOMPARE(WindowBlit::way(), WindowBlit::Way::Fast);
    }

private:
    static void forget() {
        qunsetenv("RC_PLAIN_PAINT");
        WindowBlit::setBufferFinder(nullptr);
    }
};

QTEST_MAIN(TestWindowBlit)
#include "tst_windowblit.moc"
