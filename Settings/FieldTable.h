#pragma once

// The panel's text fields, once: under which key a saved picture keeps each,
// which caption the panel shows beside it, what it means in a user's words,
// which option of the command line sets it, what screen readers call it, and
// where a PanelSettings holds it. The usage text and the F1 help print the
// meanings from here; the manual page and the user's guide are checked
// against them (tests/docs_match.sh), so a description is changed here.
// Every list of the fields is a walk over this table, so a field added or
// renamed here is added or renamed everywhere. The widgets are the panel's
// own business: it maps a row to its line edit.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "Settings/PanelSettings.h"

// In the panel's reading order, which is also the order of the saved
// settings, the usage text and every message that names several fields.
enum class PanelField { X1, X2, Y1, Y2, BigR, SmallR, Pen, Turns, Speed };

// The two caption switches.
enum class PanelSwitch { Inside, Clockwise };

struct FieldRow {
    PanelField field;
    // Under this key in a saved picture's settings text.
    std::string_view key;
    // The key the first pictures used, still read (the radii were "R", "r").
    std::string_view earlierKey;
    // As the Curve facts window names a changed field.
    std::string_view name;
    // The caption beside the field on the panel; the two bounds of an axis
    // share theirs.
    std::string_view caption;
    // Which of the two fields that share a caption it is ("left field"),
    // empty where the caption is its own.
    std::string_view place;
    // What the field means, in the words of someone using the panel, not of
    // its code: a phrase without a final stop.
    std::string_view meaning;
    // The command-line option that sets it, empty where none does (the upper
    // bound follows the others).
    std::string_view option;
    // What a screen reader calls the field, and its description (also the
    // tooltip).
    std::string_view accessibleName;
    std::string_view accessibleDescription;
    std::string PanelSettings::*member;
};

inline constexpr std::size_t kPanelFieldCount = 9;

const std::array<FieldRow, kPanelFieldCount>& fieldTable();
const FieldRow& fieldRow(PanelField field);

// How the help texts name the field: its caption, and which of the two
// fields sharing it ("x, left field").
std::string fieldLabel(const FieldRow& row);

// The field's text as the panel starts with it.
std::string defaultFieldText(PanelField field);

// The text a PanelSettings holds for the field.
std::string& fieldText(PanelSettings& settings, PanelField field);
const std::string& fieldText(const PanelSettings& settings, PanelField field);

// The speed is read as the panel stores it, a 6-byte real; the others as
// plain extended reals.
inline bool readsAsSpeed(PanelField field) {
    return field == PanelField::Speed;
}

// The lower bounds and the left one: leaving one of them moves the upper
// bound (the scale link).
inline bool isLinkedBound(PanelField field) {
    return field == PanelField::X1 || field == PanelField::X2 || field == PanelField::Y1;
}
