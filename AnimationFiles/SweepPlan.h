#pragma once

// A sweep: one field of the curve (the pen, r or R) taken evenly from one
// value to another, a frame of the whole closed curve for each value. The
// plan says which values; drawing and encoding the frames is the face's
// (AnimationFiles/qt/SweepAnimation).

#include <optional>
#include <string>
#include <string_view>

#include "CurveFacts/FactsLanguage.h"
#include "Settings/FieldTable.h"
#include "Settings/PanelSettings.h"

struct SweepPlan {
    static constexpr int kDefaultFrames = 60;
    static constexpr int kMostFrames = 1000;
    // Each frame is shown this long, the last one kHoldMs before the
    // animation starts again: 60 frames take six seconds.
    static constexpr int kFrameMs = 100;
    static constexpr int kHoldMs = 1000;
    // The decimals a frame's value keeps in its field.
    static constexpr int kMostDecimals = 6;

    PanelField field = PanelField::Pen;
    // As typed; both read by the panel's rule.
    std::string from;
    std::string to;
    int frames = kDefaultFrames;

    // Frame k's value (k from 0 to frames - 1) as the field's text: exact to
    // kMostDecimals decimals, rounded beyond, without trailing zeros. The
    // first is from, the last to.
    std::string valueText(int k) const;
    // What is written on frame k: "pen = 0.80", with as many decimals (two
    // at least) as tell two neighbouring frames apart.
    std::string label(int k) const;
    // The settings of frame k: the field set to its value.
    PanelSettings frameSettings(PanelSettings settings, int k) const;
};

// The fields a sweep can take, by the names the field table gives them: the
// key in saved pictures ("pen", "rolling-radius"), the earlier key ("r",
// "R") or the option ("--pen", "-r"), with or without its dashes.
std::optional<PanelField> sweepField(std::string_view name);
// How a frame's label names the field: "pen", "r" or "R".
std::string_view sweepFieldName(PanelField field);

struct SweepReading {
    std::optional<SweepPlan> plan;
    // Why the text gives no sweep, in one line, in English; the phrase
    // words it in the reader's language.
    std::string problem;
    FactsLanguage::Phrase problemPhrase;
};

// "FIELD:FROM:TO" and the number of frames, 1 to kMostFrames. FROM and TO
// must read whole by the panel's rule, and r and R stay positive.
SweepReading readSweep(std::string_view text, int frames);
