#pragma once

// The curve alone, laid out on a sheet of paper for a pen plotter: the pen's
// exact path (CurveEquation) as polylines in millimetres, centred on the page
// and as large as the margin lets it be. A plotter draws straight strokes
// between the points, so they lie close enough that no chord strays more than
// kChordTolerance from the true curve.
//
// How close. On a chord over [t, t + s] the curve strays from the straight
// line by at most s^2 / 8 times the largest acceleration |z''| on the chord
// (the error of linear interpolation, which holds for a point of the plane
// as for a number). With z(t) = d e^(it) + h e^(ikt) the acceleration is
// |d e^(it) + h k^2 e^(ikt)|: large where the pen swings round a loop's tip
// or turns back at a cusp (speed times speed times curvature, plus the change
// of speed), small along the flat stretches between. It changes no faster
// than |d| + |h| |k|^3, so over the chord it is at most its value at t plus
// that rate times s. The step is the largest for which both parts keep to
// half the tolerance each: the points crowd where the curve bends and thin
// out where it runs straight.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ControlPanel/Palette.h"
#include "CurveFacts/FactsLanguage.h"
#include "Settings/PanelSettings.h"

struct PlotterPage {
    enum class Paper { A4, A3, Letter };

    // Millimetres from the page's top-left corner, y downward as on paper.
    struct Point {
        double x = 0;
        double y = 0;
    };
    // What one pen draws: one colour, one path.
    struct Layer {
        TRgb colour;
        std::vector<Point> points;
        // Where on the curve each point lies: the angle t of the pen's
        // equation, for checking the chords against the curve.
        std::vector<double> at;
    };

    // Empty when the page holds the curve; otherwise why not, in a clause
    // ("the pen stays at one point"), in English; the phrase words it in
    // the reader's language.
    std::string problem;
    FactsLanguage::Phrase problemPhrase;
    Paper paper = Paper::A4;
    // The sheet, portrait, in millimetres.
    double width = 0;
    double height = 0;
    double margin = kMargin;
    // The curve's world coordinates (the fixed centre at the origin, y
    // upward) onto the page: x mm = originX + scale x, y mm = originY -
    // scale y.
    double scale = 0;
    double originX = 0;
    double originY = 0;
    // The pen's equation in doubles: z(t) = d e^(it) + h e^(ikt), y mirrored
    // for a run turning clockwise; t from 0 to course.
    double d = 0;
    double h = 0;
    double k = 0;
    bool mirrored = false;
    double course = 0;
    std::vector<Layer> layers;

    bool ok() const { return problem.empty() && !layers.empty(); }

    static constexpr double kMargin = 15;
    static constexpr double kChordTolerance = 0.05;
    // The points are placed for a little less, leaving room for the
    // coordinates written to a thousandth of a millimetre.
    static constexpr double kPlannedTolerance = 0.045;
    // Past this many points the file grows beyond what a plotter's driver
    // takes in: the course is refused instead.
    static constexpr std::size_t kMaxPoints = 2'000'000;

    // The page for the settings as "Setting" would read them: the curve over
    // the run's turns, or over the turns it takes to close when the run goes
    // round it more than once (a plotter's pen would only go over the same
    // line again).
    static PlotterPage of(const PanelSettings& settings, Paper paper);

    // "A4", "A3", "Letter" (any case); none for another name.
    static std::optional<Paper> paperNamed(std::string_view name);
    static std::string_view paperName(Paper paper);
    // Portrait width and height in millimetres.
    static Point paperSize(Paper paper);
};
