#pragma once

#include <string>

// Everything the panel's "Setting" reads: the texts of the fields exactly as
// typed, and the two toggles.
struct PanelSettings {
    std::string x1 = "-30";
    std::string x2 = "30";
    std::string y1 = "-30";
    std::string y2 = "30";
    std::string R = "16";
    std::string r = "4";
    std::string pen = "1.5";
    std::string turns = "1";
    std::string speed = "2";
    bool inside = false;
    bool clockwise = false;

    friend bool operator==(const PanelSettings&, const PanelSettings&) = default;
};
