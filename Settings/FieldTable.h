#pragma once

// The panel's text fields, once: under which key a saved picture keeps each,
// which caption the panel shows beside it, which option of the command line
// sets it, what screen readers call it, and where a PanelSettings holds it.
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
    // The command-line option that sets it, empty where none does (the upper
    // bound follows the others), and the option's line in the usage text.
    std::string_view option;
    std::string_view optionHelp;
    // What a screen reader calls the field, and its description (also the
    // tooltip).
    std::string_view accessibleName;
    std::string_view accessibleDescription;
    std::string PanelSettings::*member;
};

inline constexpr std::size_t kPanelFieldCount = 9;

const std::array<FieldRow, kPanelFieldCount>& fieldTable();
const FieldRow& fieldRow(PanelField field);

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
