#pragma once

#include <QImage>
#include <QString>

#include <vector>

#include "ControlPanel/PlaneShown.h"
#include "PictureFiles/SettingsText.h"
#include "PictureFiles/TraceRecord.h"
#include "PictureFiles/qt/PictureWriter.h"

// The plane's final picture drawn anew for a poster, N x N pixels: the same
// world window, the fixed circle, the trace and the wheel drawn as lines at
// that size by the present view's drawing (PresentDrawing), antialiased, so
// that a large print shows sharp lines rather than the plane's pixels
// enlarged. The rings and spokes keep the plane's two pixels in proportion.
class PosterPicture {
public:
    static constexpr int kMinSize = 600;
    static constexpr int kMaxSize = 8000;
    static constexpr int kMaxLineWidth = 100;

    struct Options {
        int size = kMinSize;
        // The trace's width in the poster's pixels; 0 for the plane's one
        // pixel in proportion.
        int lineWidth = 0;
    };

    // The width the trace is drawn with.
    static int traceWidth(const Options& options);

    // A PNG is drawn and encoded this many rows at a time.
    static constexpr int kBandRows = 512;

    // The poster's rows from top on, as many as rows (the whole poster: 0
    // and its size). over, when given, draws last, on top, in the plane's
    // 600 pixels scaled to the poster's.
    static QImage band(const PlaneShown& shown, const TraceRecord& trace, const Options& options,
                       int top, int rows, const PictureWriter::Over& over = {});
    // .svg as lines in a view box of the poster's pixels, anything else as
    // PNG; the settings inside, as in every picture the program saves.
    static QString write(const QString& path, const PlaneShown& shown, const TraceRecord& trace,
                         const Options& options, const std::vector<SettingsEntry>& settings,
                         const PictureWriter::Over& over = {});
};
