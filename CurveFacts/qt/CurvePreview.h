#pragma once

// A small drawing of the closed curve and the fixed circle, fitted into the
// widget with its aspect kept; where there is no curve to draw, the word
// saying why. It draws what it is given and works nothing out itself.

#include <QString>
#include <QTransform>
#include <QWidget>

#include "CurveFacts/CurveOutline.h"

class QPainter;

class CurvePreview : public QWidget {
    Q_OBJECT
public:
    explicit CurvePreview(QWidget* parent = nullptr);

    // Takes the outline and repaints; the accessible description follows at
    // once.
    void setOutline(CurveOutline outline);
    const CurveOutline& outline() const { return m_outline; }
    // The word shown with the drawing, empty when the whole curve is drawn.
    // In the desktop's language, where a catalogue is loaded.
    QString word() const { return QString::fromStdString(m_outline.wordPhrase.translated()); }

    // Paints the preview into the given rectangle: the widget's own paint, and
    // a test's.
    void paintPreview(QPainter& painter, const QRectF& area) const;
    // From world coordinates to the drawing's place in area (with no word
    // below it).
    QTransform mapping(const QRectF& area) const;

    QSize sizeHint() const override { return {277, 140}; }
    QSize minimumSizeHint() const override { return {80, 80}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CurveOutline m_outline;
};
