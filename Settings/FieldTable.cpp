/*
 * Holds the one constant table that describes the panel's text fields, and the small functions
 * that look things up in it. A lookup by PanelField is a plain array index, which a compile-time
 * check keeps valid; the row's member pointer then leads to the text inside a given PanelSettings.
 * The table is constant, so the functions need no set-up and no order of calls.
 */
#include "Settings/FieldTable.h"

namespace {

// Image viewers list a picture's text chunks by key regardless of case, so no
// two keys may differ only in case (the radii were once "R" and "r"), nor take
// a name viewers use for their own properties (such as "version"); and none
// holds a blank, which Qt's PNG writer would fold into the description.
constexpr std::array<FieldRow, kPanelFieldCount> kRows{{
    {PanelField::X1, "x1", "x1", "x1", "x", "left field",
     "the left edge of the world window, the part of the plane shown", "--x1", "x left",
     "Left bound of the world window shown on the plane.", &PanelSettings::x1},
    {PanelField::X2, "x2", "x2", "x2", "x", "right field", "the right edge of the world window",
     "--x2", "x right", "Right bound of the world window.", &PanelSettings::x2},
    {PanelField::Y1, "y1", "y1", "y1", "y", "left field", "the bottom edge of the world window",
     "--y1", "y bottom", "Bottom bound of the world window.", &PanelSettings::y1},
    {PanelField::Y2, "y2", "y2", "y2", "y", "right field (grey)",
     "the top edge of the world window; it is not typed but follows when you leave one of the "
     "other three, so that both axes keep the same scale",
     "", "y top, follows the others",
     "Top bound of the world window; not editable: it is recomputed from x left, x right and y "
     "bottom so that both axes keep the same scale.",
     &PanelSettings::y2},
    {PanelField::BigR, "fixed-radius", "R", "R", "R =", "", "the radius of the fixed circle", "-R",
     "R, radius of the fixed circle", "Radius of the fixed circle, in world units.",
     &PanelSettings::bigR},
    {PanelField::SmallR, "rolling-radius", "r", "r", "r =", "",
     "the radius of the rolling circle, the wheel", "-r", "r, radius of the rolling circle",
     "Radius of the rolling circle, the wheel, in world units.", &PanelSettings::smallR},
    {PanelField::Pen, "pen", "pen", "Length of the Pen", "Length of the Pen", "",
     "the pen's distance from the wheel's centre, in wheel radii; 1 puts it on the rim", "--pen",
     "Length of the pen, in wheel radii",
     "Distance of the pen from the wheel's centre in units of r; 1 puts it on the rim.",
     &PanelSettings::pen},
    {PanelField::Turns, "turns", "turns", "No of Turn", "No of Turn", "",
     "how many times the point of contact goes round the fixed circle in one run", "--turns",
     "Number of turns",
     "How many times the point of contact goes round the fixed circle in one run.",
     &PanelSettings::turns},
    {PanelField::Speed, "speed", "speed", "speed", "speed", "",
     "the arc the wheel rolls at each step, in units of pi/20", "--speed",
     "Speed, arc rolled per step", "Arc length rolled per step, in units of pi/20.",
     &PanelSettings::speed},
}};

// fieldRow() indexes the table by the enum.
static_assert([] {
    // Compares each row's position with its enumerator, so a row moved or left out stops the
    // build. With one row missing, the array's last element would be zero-filled and its field
    // would read as X1, and 0 is not 8.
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

// A row with an empty place gets its caption alone: BigR gives "R =" with no comma after it.
std::string fieldLabel(const FieldRow& row) {
    std::string label(row.caption);
    if (!row.place.empty()) {
        label += ", " + std::string(row.place);
    }
    return label;
}

// There is no range check: field must be one of the enumerators.
const FieldRow& fieldRow(PanelField field) {
    return kRows[static_cast<std::size_t>(field)];
}

// The const overload returns a reference into the temporary PanelSettings, which lives until the
// return statement has copied the text out. Returning a reference from here would leave it
// dangling. Pen gives "1.5".
std::string defaultFieldText(PanelField field) {
    return fieldText(PanelSettings{}, field);
}

// The reference points into settings itself, so assigning to it changes that field, and it must
// not outlive settings.
std::string& fieldText(PanelSettings& settings, PanelField field) {
    return settings.*fieldRow(field).member;
}

const std::string& fieldText(const PanelSettings& settings, PanelField field) {
    return settings.*fieldRow(field).member;
}
