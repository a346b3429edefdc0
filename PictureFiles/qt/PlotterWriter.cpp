/*
 * Turns a laid-out plotter page into an SVG file measured in millimetres, with one group and one
 * path for each pen layer. A page that reports a problem is turned away first; otherwise the XML
 * is streamed to the device WholeFile::write supplies. The settings go into the description, where
 * PictureReader looks for them when the picture is opened again.
 */
#include "PictureFiles/qt/PlotterWriter.h"

#include <QXmlStreamWriter>

#include "ui/WholeFile.h"

namespace {

// A thousandth of a millimetre, far finer than any pen.
QString mm(double v) {
    // QString::number ignores the locale: the decimal mark stays a point, so the comma between x
    // and y cannot be mistaken for one.
    return QString::number(v, 'f', 3);
}

// Two hex digits a channel, padded with zeros: 255, 0, 10 gives #ff000a.
QString colourText(TRgb c) {
    return QStringLiteral("#%1%2%3")
        .arg(c.r, 2, 16, QLatin1Char('0'))
        .arg(c.g, 2, 16, QLatin1Char('0'))
        .arg(c.b, 2, 16, QLatin1Char('0'));
}

// "M x,y L x,y x,y ...".
QString pathData(const std::vector<PlotterPage::Point>& points) {
    QString d;
    d.reserve(qsizetype(points.size()) * 17);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i == 0) {
            d += QStringLiteral("M ");
        } else if (i == 1) {
            // One L is enough: SVG takes the pairs after it as further line ends. No points give
            // an empty string, and a single point only a move, which draws no line.
            d += QStringLiteral(" L ");
        } else {
            d += QLatin1Char(' ');
        }
        d += mm(points[i].x) + QLatin1Char(',') + mm(points[i].y);
    }
    return d;
}

} // namespace

QString PlotterWriter::write(const QString& path, const PlotterPage& page,
                             const std::vector<SettingsEntry>& settings) {
    if (!page.ok()) {
        return QString::fromStdString(page.problem);
    }
    return WholeFile::write(path, [&](QIODevice& file) {
        QXmlStreamWriter xml(&file);
        xml.setAutoFormatting(true);
        xml.writeStartDocument();
        xml.writeStartElement(QStringLiteral("svg"));
        xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
        xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
        xml.writeAttribute(QStringLiteral("width"), mm(page.width) + QStringLiteral("mm"));
        xml.writeAttribute(QStringLiteral("height"), mm(page.height) + QStringLiteral("mm"));
        // The same numbers as width and height, so one user unit is one millimetre, for the points
        // and the pen width alike.
        xml.writeAttribute(QStringLiteral("viewBox"),
                           QStringLiteral("0 0 %1 %2").arg(mm(page.width), mm(page.height)));
        xml.writeTextElement(QStringLiteral("title"),
                             QString::fromUtf8(SettingsText::kProgram.data(),
                                               qsizetype(SettingsText::kProgram.size())) +
                                 QLatin1Char(' ') + QStringLiteral(RC_VERSION));
        xml.writeTextElement(QStringLiteral("desc"),
                             QString::fromStdString(SettingsText::asLines(settings)));
        int number = 0;
        for (const PlotterPage::Layer& layer : page.layers) {
            ++number;
            xml.writeStartElement(QStringLiteral("g"));
            xml.writeAttribute(QStringLiteral("id"), QStringLiteral("pen-%1").arg(number));
            xml.writeStartElement(QStringLiteral("path"));
            xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
            xml.writeAttribute(QStringLiteral("stroke"), colourText(layer.colour));
            xml.writeAttribute(QStringLiteral("stroke-width"), QString::number(kPenWidth));
            xml.writeAttribute(QStringLiteral("stroke-linecap"), QStringLiteral("round"));
            xml.writeAttribute(QStringLiteral("stroke-linejoin"), QStringLiteral("round"));
            xml.writeAttribute(QStringLiteral("d"), pathData(layer.points));
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeEndDocument();
        // The writer remembers a failed write, so one check at the end covers them all.
        return xml.hasError() ? QStringLiteral("the page could not be written") : QString();
    });
}
