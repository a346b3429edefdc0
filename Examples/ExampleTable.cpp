#include "Examples/ExampleTable.h"

#include <array>

#include "CurveFacts/FactsLanguage.h"

namespace {

// The fields of one example. The window is square about the fixed circle's
// centre, and its upper bound is the text the panel writes back when the
// others are left (on the 600 x 600 plane the vertical extent equals the
// horizontal one).
PanelSettings fields(const char* low, const char* high, const char* top, const char* bigR,
                     const char* smallR, const char* pen, const char* turns, const char* speed,
                     bool inside) {
    PanelSettings s;
    s.x1 = low;
    s.x2 = high;
    s.y1 = low;
    s.y2 = top;
    s.bigR = bigR;
    s.smallR = smallR;
    s.pen = pen;
    s.turns = turns;
    s.speed = speed;
    s.inside = inside;
    return s;
}

constexpr bool kOutside = false;
constexpr bool kInside = true;

const std::array<Example, 13>& table() {
    // Steps of one closed curve: 40 R turns / speed; of one lobe: 40 r / speed.
    static const std::array<Example, 13> examples{{
        {"cardioid", RC_TRANSLATE_NOOP("ExampleTable", "Cardioid: R = r, outside, pen on the rim"),
         fields("-20", "20", "20.00", "6", "6", "1", "1", "1", kOutside)},
        {"limacon",
         RC_TRANSLATE_NOOP("ExampleTable", "Limaçon: R = r, outside, pen 2 r (an inner loop)"),
         fields("-27", "27", "27.00", "6", "6", "2", "1", "1", kOutside)},
        {"nephroid", RC_TRANSLATE_NOOP("ExampleTable", "Nephroid: R = 2r, outside, pen on the rim"),
         fields("-22", "22", "22.00", "10", "5", "1", "1", "2", kOutside)},
        {"deltoid", RC_TRANSLATE_NOOP("ExampleTable", "Deltoid: R = 3r, inside, pen on the rim"),
         fields("-20", "20", "20.00", "18", "6", "1", "1", "2", kInside)},
        {"astroid", RC_TRANSLATE_NOOP("ExampleTable", "Astroid: R = 4r, inside, pen on the rim"),
         fields("-22", "22", "22.00", "20", "5", "1", "1", "2", kInside)},
        {"ellipse", RC_TRANSLATE_NOOP("ExampleTable", "Ellipse: R = 2r, inside, pen 0.5 r"),
         fields("-22", "22", "22.00", "20", "10", "0.5", "1", "4", kInside)},
        // The pen runs to and fro along a diameter, and the inverting draw
        // would erase the way back: half a turn draws it once, from the
        // point of contact (pen -1) to the far side.
        {"segment",
         RC_TRANSLATE_NOOP("ExampleTable",
                           "Straight segment: R = 2r, inside, pen -1 r (on the rim), half a turn"),
         fields("-22", "22", "22.00", "20", "10", "-1", "0.5", "2", kInside)},
        {"default",
         RC_TRANSLATE_NOOP("ExampleTable", "Default: the four loops the panel starts with"),
         PanelSettings{}},
        {"star-5",
         RC_TRANSLATE_NOOP("ExampleTable",
                           "Five-pointed star: 2R = 5r, inside, pen on the rim, 2 turns"),
         fields("-22", "22", "22.00", "20", "8", "1", "2", "4", kInside)},
        {"rose-7",
         RC_TRANSLATE_NOOP("ExampleTable",
                           "Rose of seven petals: 4R = 7r, inside, pen 0.75 r, 4 turns"),
         fields("-16", "16", "16.00", "14", "8", "0.75", "4", "4", kInside)},
        {"loops-8",
         RC_TRANSLATE_NOOP("ExampleTable", "Eight loops: 3R = 8r, outside, pen 1.5 r, 3 turns"),
         fields("-34", "34", "34.00", "16", "6", "1.5", "3", "3", kOutside)},
        {"waves-20",
         RC_TRANSLATE_NOOP("ExampleTable",
                           "Twenty interlaced waves: 7R = 20r, inside, pen 0.6 r, 7 turns"),
         fields("-22", "22", "22.00", "20", "7", "0.6", "7", "4", kInside)},
        {"flower-20",
         RC_TRANSLATE_NOOP("ExampleTable",
                           "Flower of twenty loops: 7R = 20r, inside, pen 1.6 r, 7 turns"),
         fields("-27", "27", "27.00", "20", "7", "1.6", "7", "4", kInside)},
    }};
    return examples;
}

} // namespace

std::span<const Example> exampleTable() {
    return table();
}

const Example* findExample(std::string_view name) {
    for (const Example& e : table()) {
        if (e.name == name) {
            return &e;
        }
    }
    return nullptr;
}

std::string exampleNames() {
    std::string names;
    for (const Example& e : table()) {
        names += (names.empty() ? "" : ", ") + std::string(e.name);
    }
    return names;
}
