#pragma once

#include <array>

// The sizes of the window icon drawn at build time, largest first: what
// window switchers, task bars and title bars ask for.
inline constexpr std::array<int, 6> kIconSizes{128, 64, 48, 32, 24, 16};
