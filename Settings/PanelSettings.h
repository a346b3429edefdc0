#pragma once

// Everything the panel lets the user set, as the user typed it. The texts are
// kept as text: whoever needs a number reads them with the panel's own rule
// (ControlPanel/FieldText), so a value means the same here as in the panel.

#include <string>

struct PanelSettings {
    std::string x1 = "-30";
    std::string x2 = "30";
    std::string y1 = "-30";
    // The panel derives the upper bound from the other three (the scale link);
    // it is kept as the panel shows it.
    std::string y2 = "30";
    std::string bigR = "16";
    std::string smallR = "4";
    std::string pen = "1.5";
    std::string turns = "1";
    std::string speed = "2";
    // "Circle in" rather than "Circle out".
    bool inside = false;
    // " -" rather than " +": the wheel rolls clockwise.
    bool clockwise = false;
    // "Keep every line": the trace is laid over the picture instead of
    // inverting it, so a part drawn twice stays. A way of showing the curve,
    // not a field: it is not read at "Setting" but followed at once.
    bool solid = false;

    friend bool operator==(const PanelSettings&, const PanelSettings&) = default;
};
