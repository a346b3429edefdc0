#pragma once

#include "Graph2d_2006/Vector.h"

// The colours of the set-up picture and the run: every picture the program
// makes, on screen or in a file, uses these.
namespace palette {

inline constexpr TRgb kPaper{255, 255, 255};
// The fixed circle as "Setting" first draws it, under the green one.
inline constexpr TRgb kSetupRed{170, 0, 0};
// The fixed circle after "Setting", and the wheel while it rolls.
inline constexpr TRgb kWheelGreen{0, 170, 0};
// The fixed circle is drawn once a step in this colour, inverting as it goes.
inline constexpr TRgb kToggleBlue{0, 0, 200};
// The wheel where a run ends.
inline constexpr TRgb kFinalBlue{0, 0, 180};
inline constexpr TRgb kTrace{0, 50, 50};

} // namespace palette
