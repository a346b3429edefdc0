#include "Settings/FieldTable.h"

namespace {

// Image viewers list a picture's text chunks by key regardless of case, so no
// two keys may differ only in case (the radii were once "R" and "r"), nor take
// a name viewers use for their own properties (such as "version"); and none
// holds a blank, which Qt's PNG writer would fold into the description.
constexpr std::array<FieldRow, kPanelFieldCount> kRows{{
    {PanelField::X1, "x1", "x1", "x1", "x", "--x1", "left bound of the world window (EditX1)",
     "x left", "Left bound of the world window shown on the plane.", &PanelSettings::x1},
    {PanelField::X2, "x2", "x2", "x2", "x", "--x2", "right bound (EditX2)", "x right",
     "Right bound of the world window.", &PanelSettings::x2},
    {PanelField::Y1, "y1", "y1", "y1", "y", "--y1",
     "lower bound (EditY1); the upper one follows the scale", "y bottom",
     "Bottom bound of the world window.", &PanelSettings::y1},
    {PanelField::Y2, "y2", "y2", "y2", "y", "", "", "y top, follows the others",
     "Top bound of the world window; not editable: it is recomputed from x left, x right and y "
     "bottom so that both axes keep the same scale.",
     &PanelSettings::y2},
    {PanelField::BigR, "fixed-radius", "R", "R", "R =", "-R", "radius of the fixed circle (EditR0)",
     "R, radius of the fixed circle", "Radius of the fixed circle, in world units.",
     &PanelSettings::bigR},
    {PanelField::SmallR, "rolling-radius", "r", "r", "r =", "-r",
     "radius of the rolling circle (EditR1)", "r, radius of the rolling circle",
     "Radius of the rolling circle, the wheel, in world units.", &PanelSettings::smallR},
    {PanelField::Pen, "pen", "pen", "Length of the Pen", "Length of the Pen", "--pen",
     "length of the pen in units of r (EditP)", "Length of the pen, in wheel radii",
     "Distance of the pen from the wheel's centre in units of r; 1 puts it on the rim.",
     &PanelSettings::pen},
    {PanelField::Turns, "turns", "turns", "No of Turn", "No of Turn", "--turns",
     "number of turns of the course (EditN)", "Number of turns",
     "How many times the point of contact goes round the fixed circle in one run.",
     &PanelSettings::turns},
    {PanelField::Speed, "speed", "speed", "speed", "speed", "--speed",
     "arc per step in units of pi/20 (EditV2)", "Speed, arc rolled per step",
     "Arc length rolled per step, in units of pi/20.", &PanelSettings::speed},
}};

// fieldRow() indexes the table by the enum.
static_assert([] {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (static_cast<std::size_t>(kRows[i].field) != i) {
            return false;
        }
    }
    return true;
}());

} // namespace

const std::array<FieldRow, kPanelFieldCount>& fieldTable() {
    return kRows;
}

const FieldRow& fieldRow(PanelField field) {
    return kRows[static_cast<std::size_t>(field)];
}

std::string defaultFieldText(PanelField field) {
    return fieldText(PanelSettings{}, field);
}

std::string& fieldText(PanelSettings& settings, PanelField field) {
    return settings.*fieldRow(field).member;
}

const std::string& fieldText(const PanelSettings& settings, PanelField field) {
    return settings.*fieldRow(field).member;
}
