#pragma once

#include <QString>

#include <vector>

#include "PictureFiles/PlotterPage.h"
#include "PictureFiles/SettingsText.h"

// The plotter's page as SVG: the sheet's size in millimetres with a view box
// in millimetres, one group per layer holding its one path, no fill, and
// nothing else for the pen to draw; the settings in the description, so
// that the file opens again as any picture the program saves.
class PlotterWriter {
public:
    // The pen's width the paths are shown with, in millimetres: a fine
    // plotter pen.
    static constexpr double kPenWidth = 0.3;

    // The reason of a failure, or an empty string; a page with a problem
    // writes nothing and says the problem.
    static QString write(const QString& path, const PlotterPage& page,
                         const std::vector<SettingsEntry>& settings);
};
