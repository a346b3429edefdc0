#include "CurveFacts/SettingCheck.h"

#include "ControlPanel/RollRun.h"
#include "Graph2d_2006/BlindPlane.h"
#include "Graph2d_2006/FloatCheck.h"

namespace {

const char* stageName(RollRun::Stage stage) {
    switch (stage) {
    case RollRun::Stage::WindowBounds:
        return "the window bounds";
    case RollRun::Stage::BigR:
        return "R";
    case RollRun::Stage::SmallR:
        return "r";
    case RollRun::Stage::Pen:
        return "Length of the Pen";
    case RollRun::Stage::Turns:
        return "No of Turn";
    case RollRun::Stage::Speed:
        return "speed";
    case RollRun::Stage::FixedCircle:
        return "the fixed circle";
    case RollRun::Stage::Start:
        return "the starting position";
    case RollRun::Stage::Wheel:
        return "the wheel";
    }
    return "?";
}

} // namespace

std::string settingFailure(const PanelSettings& s) {
    BlindPlane plane(kPlaneSize, kPlaneSize);
    RollRun run(plane, s.inside, s.clockwise);
    try {
        run.setting(s);
    } catch (const FloatError& e) {
        return std::string("\"Setting\" fails on ") + stageName(run.stage()) + ": " + e.what() +
               ".";
    }
    return {};
}
