/*
 * Draws a worksheet on pages: blocks of a curve's picture and its questions, three to a page, then
 * the answers on pages of their own with the seed at the end. writePdf() and print() differ in the
 * device they draw on, and both hand an active painter to paint(), so that a file and a printed
 * sheet share one layout. Lengths in millimetres become device pixels through Paper, while font
 * sizes stay in points. Failures travel up as text, an empty string meaning success.
 */
#include "PictureFiles/qt/WorksheetPrinter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>

#include <algorithm>
#include <cmath>

#include "CurveFacts/CurveOutline.h"
#include "CurveFacts/ExactField.h"
#include "PictureFiles/qt/PicturePrinter.h"
#include "ui/WholeFile.h"

namespace {

constexpr int kCurvesPerPage = 3;
const QColor kGuideGrey(150, 150, 150);

QString fromStd(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The sheet's own words (its questions, the kinds of lobe) in the catalogue
// as the core marks them; numbers and ratios pass as they are.
QString sheetWords(const std::string& text) {
    return QCoreApplication::translate("Worksheet", text.c_str());
}

// What the core's settings line says, worded here for the language.
QString settingsLine(const PanelSettings& s) {
    // Each side has its whole sentence, so a translation can order the words its own way. The
    // three values go in with one arg() call, so a % inside a value is not taken for a later
    // marker.
    return (s.inside ? QCoreApplication::translate("WorksheetPrinter",
                                                   "R = %1, r = %2, pen %3 r, inside")
                     : QCoreApplication::translate("WorksheetPrinter",
                                                   "R = %1, r = %2, pen %3 r, outside"))
        .arg(fromStd(s.bigR), fromStd(s.smallR), fromStd(s.pen));
}

// Lengths on paper, whatever the device's resolution.
class Paper {
public:
    // The painter must already be active: its device gives the resolution.
    explicit Paper(const QPainter& painter) : m_dpi(painter.device()->logicalDpiX()) {}
    // 25.4 mm to the inch: at 600 dots an inch, 2 mm is about 47 pixels.
    double mm(double millimetres) const { return millimetres * m_dpi / 25.4; }

private:
    double m_dpi;
};

// The change stays on the painter until the next call or a restore(), so a caller sets its font
// again after a helper that uses another.
void setFont(QPainter& painter, double points, bool bold = false) {
    QFont font = painter.font();
    font.setPointSizeF(points);
    font.setBold(bold);
    painter.setFont(font);
}

// The closed curve, the fixed circle and the wheel where the run starts,
// centred on the fixed circle's centre, y upward as on the plane.
void drawCurve(QPainter& painter, const Paper& paper, const Worksheet::Curve& curve,
               const QRectF& box) {
    const CurveOutline outline = outlineOfCurve(curve.settings, curve.facts);
    // With no points to draw, the outline's word takes the picture's place. This leaves before
    // save(), so the font and pen stay changed; drawBlock sets its own straight after.
    if (outline.points.empty()) {
        setFont(painter, 9);
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, fromStd(outline.word));
        return;
    }
    const double bigR = outline.fixedRadius;
    const double r = std::abs(readExactField(curve.settings.smallR).value.get_d());
    // The wheel touches the fixed circle from within or from without: R = 5 and r = 3 put its
    // centre at 2 inside, at 8 outside. A wheel larger than the circle gives a negative centre
    // inside, hence the std::abs below.
    const double wheelX = curve.settings.inside ? bigR - r : bigR + r;
    // The farthest that the curve or the wheel gets from the centre along either axis. The fixed
    // circle needs no term: the wheel's far side is at least R away on both sides.
    double reach =
        std::max({std::abs(outline.left), std::abs(outline.right), std::abs(outline.bottom),
                  std::abs(outline.top), std::abs(wheelX) + r});
    // Written as a negation so that NaN is caught too; the scale below divides by reach.
    if (!(reach > 0) || !std::isfinite(reach)) {
        reach = 1;
    }
    // Half the box holds the reach and 4% more: a box 100 wide with a reach of 5 gives about 9.6 a
    // unit, so the farthest point lies 48 from the centre.
    const double scale = box.width() / 2 / (reach * 1.04);
    const QPointF centre = box.center();
    const auto map = [&](double x, double y) {
        return QPointF(centre.x() + x * scale, centre.y() - y * scale);
    };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // The points are scaled by map and not by the painter, so a pen's width stays in paper
    // millimetres whatever the curve's size.
    QPen guide(kGuideGrey, paper.mm(0.2));
    painter.setPen(guide);
    if (bigR > 0) {
        painter.drawEllipse(centre, bigR * scale, bigR * scale);
    }
    guide.setStyle(Qt::DashLine);
    // The painter holds a copy of the pen, so the dashed one has to be set again.
    painter.setPen(guide);
    painter.drawEllipse(map(wheelX, 0), r * scale, r * scale);

    QPainterPath path(map(outline.points.front().x, outline.points.front().y));
    for (std::size_t i = 1; i < outline.points.size(); ++i) {
        path.lineTo(map(outline.points[i].x, outline.points[i].y));
    }
    // An outline that is not whole stays open; closing it would draw a straight line that is no
    // part of the curve.
    if (outline.whole()) {
        path.closeSubpath();
    }
    QPen trace(Qt::black, paper.mm(0.4));
    trace.setJoinStyle(Qt::RoundJoin);
    trace.setCapStyle(Qt::RoundCap);
    painter.setPen(trace);
    painter.drawPath(path);
    painter.restore();
}

// One curve's block: the drawing on the left, the questions on the right,
// each with a line to write the answer on.
void drawBlock(QPainter& painter, const Paper& paper, const Worksheet::Curve& curve, int number,
               const QRectF& block) {
    // The picture is a square that leaves room for the questions. On A4 with 15 mm margins the
    // block is about 78 mm high and 180 mm wide, so the height decides: 74 mm against 86 mm.
    const double side = std::min(block.height() - paper.mm(4), block.width() * 0.48);
    const QRectF picture(block.left(), block.top(), side, side);
    painter.setPen(QPen(QColor(200, 200, 200), paper.mm(0.2)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(picture);
    drawCurve(painter, paper, curve,
              picture.adjusted(paper.mm(2), paper.mm(2), -paper.mm(2), -paper.mm(2)));

    const double left = picture.right() + paper.mm(8);
    const double width = block.right() - left;
    painter.setPen(Qt::black);
    setFont(painter, 13, true);
    double y = block.top();
    // Measured for the painter's device, as the screen's metrics would give heights in the wrong
    // pixels.
    const QFontMetricsF titleMetrics(painter.font(), painter.device());
    painter.drawText(QRectF(left, y, width, titleMetrics.height()), Qt::AlignLeft,
                     QCoreApplication::translate("WorksheetPrinter", "Curve %1").arg(number));
    y += titleMetrics.height() + paper.mm(1);
    setFont(painter, 10);
    const QFontMetricsF metrics(painter.font(), painter.device());
    painter.drawText(QRectF(left, y, width, metrics.height()), Qt::AlignLeft,
                     settingsLine(curve.settings));
    y += metrics.height() + paper.mm(3);
    const auto& questions = Worksheet::questions();
    // The questions share what is left between the settings line and the picture's lower edge.
    const double room = (block.top() + side - y) / double(questions.size());
    for (const std::string& question : questions) {
        painter.setPen(Qt::black);
        painter.drawText(QRectF(left, y, width, metrics.height()), Qt::AlignLeft,
                         sheetWords(question));
        // The answer's line stays within its question's share, and with room to spare comes no
        // lower than three text heights, less 2 mm in either case.
        const double line = y + std::min(room, metrics.height() * 3) - paper.mm(2);
        painter.setPen(QPen(kGuideGrey, paper.mm(0.2)));
        painter.drawLine(QPointF(left, line), QPointF(block.right(), line));
        y += room;
    }
}

// The title and the name line share one strip 10 mm high, at its left and right, within the 14 mm
// that paint() keeps for it. The heading's font stays set on return.
void drawHeading(QPainter& painter, const Paper& paper, const QRectF& page, const QString& title,
                 bool nameLine) {
    painter.setPen(Qt::black);
    setFont(painter, 15, true);
    painter.drawText(QRectF(page.left(), page.top(), page.width(), paper.mm(10)),
                     Qt::AlignLeft | Qt::AlignVCenter, title);
    if (nameLine) {
        setFont(painter, 10);
        painter.drawText(
            QRectF(page.left(), page.top(), page.width(), paper.mm(10)),
            Qt::AlignRight | Qt::AlignVCenter,
            QCoreApplication::translate("WorksheetPrinter", "Name: ______________________"));
    }
}

} // namespace

QString WorksheetPrinter::writePdf(const QString& path, const Worksheet& sheet) {
    return WholeFile::write(path, [&](QIODevice& file) {
        QPdfWriter pdf(&file);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        // Set before the painter begins, since Paper takes its scale from the device's resolution.
        pdf.setResolution(600);
        pdf.setTitle(QCoreApplication::translate("WorksheetPrinter", "Rolling circle worksheet"));
        pdf.setCreator(QStringLiteral("rolling-circle"));
        // Declared after pdf so that it is destroyed first: when paint() returns early the painter
        // is still active, and it must end while its device exists.
        QPainter painter;
        if (!painter.begin(&pdf)) {
            return QCoreApplication::translate("WorksheetPrinter", "the PDF could not be started");
        }
        return paint(painter, pdf, sheet);
    });
}

QString WorksheetPrinter::print(QPrinter& printer, const Worksheet& sheet) {
    return PicturePrinter::printPages(printer, [&](QPainter& painter, QPagedPaintDevice& device) {
        return paint(painter, device, sheet);
    });
}

// Expects an active painter on the device's first page and ends it itself on success; after a
// failed new page it returns with the painter still active.
QString WorksheetPrinter::paint(QPainter& painter, QPagedPaintDevice& device,
                                const Worksheet& sheet) {
    const Paper paper(painter);
    // The painter's coordinates are the printable area in device pixels.
    const QRectF page = painter.viewport();
    const double heading = paper.mm(14);
    const double blockHeight = (page.height() - heading) / kCurvesPerPage;
    const int count = int(sheet.curves.size());
    for (int i = 0; i < count; ++i) {
        const int onPage = i % kCurvesPerPage;
        if (onPage == 0) {
            // The first page is open already, so a new one is asked for from the second group on:
            // seven curves start pages at i = 0, 3 and 6.
            if (i > 0 && !device.newPage()) {
                return QCoreApplication::translate("WorksheetPrinter",
                                                   "a new page could not be started");
            }
            drawHeading(painter, paper, page,
                        QCoreApplication::translate("WorksheetPrinter", "Rolling circle worksheet"),
                        true);
        }
        // The 6 mm taken off the height are the gap between one block and the next.
        const QRectF block(page.left(), page.top() + heading + onPage * blockHeight, page.width(),
                           blockHeight - paper.mm(6));
        drawBlock(painter, paper, sheet.curves[std::size_t(i)], i + 1, block);
    }

    // The answers, one line a curve, so that they read back in order; a
    // line too long for the page (a ratio of hundreds of digits) wraps.
    if (!device.newPage()) {
        return QCoreApplication::translate("WorksheetPrinter", "a new page could not be started");
    }
    drawHeading(painter, paper, page, QCoreApplication::translate("WorksheetPrinter", "Answers"),
                false);
    setFont(painter, 10);
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double gap = metrics.height() * 0.8;
    double y = page.top() + heading;
    // Matched to a curve's answers by position, so the order here must follow theirs, and a fifth
    // answer would need a fifth label. The bare %1 is for an answer that is printed without a word
    // before it.
    const QString labels[] = {QCoreApplication::translate("WorksheetPrinter", "lobes %1"),
                              QCoreApplication::translate("WorksheetPrinter", "turns %1"),
                              QStringLiteral("%1"),
                              QCoreApplication::translate("WorksheetPrinter", "R/r = %1")};
    // Breaks inside a word as well, since a long number has no space to break at.
    const int flags = Qt::AlignLeft | Qt::TextWrapAnywhere;
    for (int i = 0; i < count; ++i) {
        const Worksheet::Curve& curve = sheet.curves[std::size_t(i)];
        QString text = QCoreApplication::translate("WorksheetPrinter", "Curve %1:").arg(i + 1);
        if (curve.answers.empty()) {
            text += QLatin1Char(' ') + fromStd(curve.problem);
        } else {
            for (std::size_t q = 0; q < curve.answers.size(); ++q) {
                text += QStringLiteral("  ") + labels[q].arg(sheetWords(curve.answers[q])) +
                        QLatin1Char(';');
            }
            // Takes off the semicolon after the last answer.
            text.chop(1);
        }
        const QRectF room(page.left(), y, page.width(), page.bottom() - y);
        const QRectF needed = painter.boundingRect(room, flags, text);
        // An answer that does not fit moves to a new page, unless it would be the first on this
        // one: a text taller than a page would gain nothing by moving and leave a page with just
        // its heading.
        if (needed.height() > room.height() && y > page.top() + heading) {
            if (!device.newPage()) {
                return QCoreApplication::translate("WorksheetPrinter",
                                                   "a new page could not be started");
            }
            drawHeading(painter, paper, page,
                        QCoreApplication::translate("WorksheetPrinter", "Answers"), false);
            // The heading has left its own large bold font on the painter.
            setFont(painter, 10);
            y = page.top() + heading;
        }
        const QRectF box(page.left(), y, page.width(), page.bottom() - y);
        painter.drawText(box, flags, text);
        // Measured again in the box it was drawn in, which may be on a new page, so that wrapped
        // lines push the next answer down.
        y += painter.boundingRect(box, flags, text).height() + gap;
    }
    setFont(painter, 8);
    painter.setPen(kGuideGrey);
    // Under the last answer, but starting no lower than one gap above the page's lower edge.
    painter.drawText(QRectF(page.left(), std::min(y, page.bottom() - gap), page.width(), gap * 2),
                     Qt::AlignLeft,
                     QCoreApplication::translate("WorksheetPrinter", "Seed %1").arg(sheet.seed));
    // Ending the painter finishes the output, so a failure at that point is reported as well.
    return painter.end()
               ? QString()
               : QCoreApplication::translate("WorksheetPrinter", "the pages could not be finished");
}
