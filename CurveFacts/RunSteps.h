#pragma once

// How many steps a "Start" makes, counted by the run's own test and in the
// run's own arithmetic: the rolled arc summed step by step in 64-bit reals,
// the course compared at extended precision (ControlPanel/RollMath).

#include <cstdint>
#include <string>

struct RunSteps {
    enum class End {
        // The run ends after `steps` steps.
        Steps,
        // The rolled arc stops growing before the course is covered (a speed
        // of 0, or a step too small to change a sum that large).
        NeverEnds,
        // The first step fails; `failure` is the error box's message.
        Fails,
    };
    End end = End::Steps;
    std::uint64_t steps = 0;
    std::string failure;
};

// The run from the starting position with the given stored values. Counts
// without stepping one by one where the sum grows by a constant amount, so a
// course of billions of steps costs microseconds.
RunSteps countRunSteps(double BigR, double SmallR, double Turns, double StepArc, bool Inside);
