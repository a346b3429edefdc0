/*
 * Finds out whether a set of fields would pass "Setting" by running RollRun's own setting step on
 * a BlindPlane. A FloatError from that run becomes a sentence made of the stage reached and the
 * error's message. The plane and the run are local to each call, so a check leaves nothing behind
 * for the next.
 */
#include "CurveFacts/SettingCheck.h"

#include "ControlPanel/RollRun.h"
#include "CurveFacts/FactsLanguage.h"
#include "Graph2d_2006/BlindPlane.h"
#include "Graph2d_2006/FloatCheck.h"

namespace {

using FactsLanguage::Phrase;

// The stage "Setting" failed at: a field by its caption, or a part of the
// set-up picture.
Phrase stagePhrase(RollRun::Stage stage) {
    switch (stage) {
    case RollRun::Stage::WindowBounds:
        return Phrase::marked("FactsText", RC_TRANSLATE_NOOP("FactsText", "the window bounds"));
    case RollRun::Stage::BigR:
        return Phrase::literal("R");
    case RollRun::Stage::SmallR:
        return Phrase::literal("r");
    case RollRun::Stage::Pen:
        return Phrase::marked("FieldTable", "Length of the Pen");
    case RollRun::Stage::Turns:
        return Phrase::marked("FieldTable", "No of Turn");
    case RollRun::Stage::Speed:
        return Phrase::marked("FieldTable", "speed");
    case RollRun::Stage::FixedCircle:
        return Phrase::marked("FactsText", RC_TRANSLATE_NOOP("FactsText", "the fixed circle"));
    case RollRun::Stage::Start:
        return Phrase::marked("FactsText", RC_TRANSLATE_NOOP("FactsText", "the starting position"));
    case RollRun::Stage::Wheel:
        return Phrase::marked("FactsText", RC_TRANSLATE_NOOP("FactsText", "the wheel"));
    }
    // Reached only by a value outside the cases above; with no default label, a compiler can warn
    // when a new stage is not handled.
    return Phrase::literal("?");
}

} // namespace

FactsLanguage::Phrase settingFailurePhrase(const PanelSettings& s) {
    BlindPlane plane(kPlaneSize, kPlaneSize);
    // Declared outside the try block so that the handler can still ask the run which stage it had
    // reached.
    RollRun run(plane, s.inside, s.clockwise);
    try {
        run.setting(s);
    } catch (const FloatError& e) {
        return Phrase::marked("FactsText",
                              RC_TRANSLATE_NOOP("FactsText", "\"Setting\" fails on %1: %2."),
                              {stagePhrase(run.stage()), Phrase::marked("Errors", e.what())});
    }
    return {};
}

std::string settingFailure(const PanelSettings& s) {
    // Takes its wording from the phrase, so the two forms cannot drift apart.
    return settingFailurePhrase(s).english();
}
