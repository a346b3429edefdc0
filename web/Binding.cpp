// The page's script's way into the core: plain C functions the script calls
// through ccall (web/page.js). Every command that may fail returns the
// failure's message, empty when it did not fail: the page shows it as the
// windows show their error box, and lives on.

#include <emscripten.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "ControlPanel/RollRun.h"
#include "CurveFacts/CurveFacts.h"
#include "CurveFacts/CurveOutline.h"
#include "CurveFacts/FactsText.h"
#include "Examples/ExampleTable.h"
#include "Graph2d_2006/BlindPlane.h"
#include "PictureFiles/SettingsText.h"
#include "Settings/FieldTable.h"
#include "web/BindingText.h"
#include "web/PagePanel.h"

namespace {

using binding::give;
using binding::json;

PagePanel& page() {
    return PagePanel::instance();
}

template <typename Call> const char* guarded(Call&& call) {
    try {
        call();
        return give({});
    } catch (const std::exception& e) {
        return give(e.what());
    }
}

std::string number(double v) {
    return binding::number(v, 9);
}

PanelField fieldAt(int index) {
    return fieldTable().at(static_cast<std::size_t>(index)).field;
}

PanelSwitch switchAt(int which) {
    return which == 0 ? PanelSwitch::Inside : PanelSwitch::Clockwise;
}

} // namespace

extern "C" {

// The field table as the page builds its fields from it, in the panel's
// reading order.
EMSCRIPTEN_KEEPALIVE const char* rc_fields() {
    std::string out = "[";
    for (const FieldRow& row : fieldTable()) {
        if (out.size() > 1) {
            out += ',';
        }
        out += "{\"key\":" + json(row.key) + ",\"caption\":" + json(row.caption) +
               ",\"place\":" + json(row.place) + ",\"name\":" + json(row.accessibleName) +
               ",\"description\":" + json(row.accessibleDescription) +
               ",\"linked\":" + (isLinkedBound(row.field) ? "true" : "false") +
               ",\"text\":" + json(page().core().text(row.field)) + "}";
    }
    return give(out + "]");
}

EMSCRIPTEN_KEEPALIVE const char* rc_text(int field) {
    return give(page().core().text(fieldAt(field)));
}

EMSCRIPTEN_KEEPALIVE void rc_set_text(int field, const char* text) {
    page().core().setText(fieldAt(field), text);
}

EMSCRIPTEN_KEEPALIVE int rc_switch(int which) {
    return which == 0 ? page().core().inside() : page().core().clockwise();
}

EMSCRIPTEN_KEEPALIVE void rc_toggle_switch(int which) {
    page().core().toggleSwitch(switchAt(which));
}

EMSCRIPTEN_KEEPALIVE int rc_pace() {
    return page().core().pace();
}

EMSCRIPTEN_KEEPALIVE void rc_set_pace(int pace) {
    page().core().setPace(pace);
}

EMSCRIPTEN_KEEPALIVE int rc_tick_interval() {
    return page().core().tickInterval();
}

EMSCRIPTEN_KEEPALIVE const char* rc_link_y2() {
    return guarded([] { page().core().linkY2(kPlaneSize, kPlaneSize); });
}

EMSCRIPTEN_KEEPALIVE const char* rc_setting() {
    return guarded([] { page().core().setting(); });
}

// A run to its end; the script calls it asynchronously, and the page goes on
// while it waits for its ticks.
EMSCRIPTEN_KEEPALIVE const char* rc_start() {
    return guarded([] {
        try {
            page().core().start();
        } catch (...) {
            // The last frame as the failure left it, as the desktop's tests
            // take it after the run.
            if (!page().frames().empty()) {
                page().recordFrame();
            }
            throw;
        }
        if (!page().frames().empty()) {
            page().recordFrame();
        }
    });
}

EMSCRIPTEN_KEEPALIVE void rc_tick() {
    page().tick();
}

EMSCRIPTEN_KEEPALIVE void rc_pause(int on) {
    if (on) {
        page().core().pause();
    } else {
        page().core().resume();
    }
}

EMSCRIPTEN_KEEPALIVE void rc_step() {
    page().core().stepOnce();
}

EMSCRIPTEN_KEEPALIVE void rc_stop() {
    page().core().stop();
}

EMSCRIPTEN_KEEPALIVE void rc_finish() {
    page().core().finish();
}

EMSCRIPTEN_KEEPALIVE int rc_running() {
    return page().core().running();
}

EMSCRIPTEN_KEEPALIVE int rc_paused() {
    return page().core().paused();
}

EMSCRIPTEN_KEEPALIVE double rc_steps() {
    return static_cast<double>(page().core().steps());
}

// The plane's pixels: B, G, R bytes, rows stride bytes apart.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* rc_pixels() {
    return page().plane().raster().bits();
}

EMSCRIPTEN_KEEPALIVE int rc_stride() {
    return static_cast<int>(page().plane().raster().stride());
}

EMSCRIPTEN_KEEPALIVE int rc_take_changed() {
    return page().takeChanged();
}

EMSCRIPTEN_KEEPALIVE void rc_tick_at_once(int on) {
    page().setTickAtOnce(on != 0);
}

EMSCRIPTEN_KEEPALIVE void rc_record_frames(int on) {
    page().recordFrames(on != 0);
}

// The frames recorded since rc_record_frames, one digest a line.
EMSCRIPTEN_KEEPALIVE const char* rc_frames() {
    std::string out;
    for (const std::string& f : page().frames()) {
        out += f;
        out += '\n';
    }
    return give(out);
}

EMSCRIPTEN_KEEPALIVE const char* rc_digest(int rgb) {
    return give(page().digest(rgb != 0));
}

// The arithmetic of steps alone, as the desktop's bench measures it: the
// program's run on a plane that converts every figure to pixels but keeps
// none, the default curve set up again whenever its course ends.
EMSCRIPTEN_KEEPALIVE double rc_bench_steps(int steps) {
    BlindPlane plane(kPlaneSize, kPlaneSize);
    RollRun run(plane, false, false);
    const PanelSettings defaults;
    int left = steps;
    double sink = 0;
    RollRun::Hooks hooks;
    hooks.goesOn = [&left](std::uint64_t) { return left-- > 0; };
    hooks.stepped = [&run, &sink](std::uint64_t) { sink += run.state().Rolled; };
    do {
        run.setting(defaults);
    } while (run.roll(hooks) == RollRun::End::Covered);
    return sink;
}

// The examples: name and caption, in the menu's order.
EMSCRIPTEN_KEEPALIVE const char* rc_examples() {
    std::string out = "[";
    for (const Example& e : exampleTable()) {
        if (out.size() > 1) {
            out += ',';
        }
        out += "{\"name\":" + json(e.name) + ",\"caption\":" + json(e.caption) + "}";
    }
    return give(out + "]");
}

EMSCRIPTEN_KEEPALIVE void rc_apply_example(int index) {
    page().core().apply(exampleTable()[static_cast<std::size_t>(index)].settings);
}

// A saved picture's settings: those of the last Setting, the texts as typed
// before any, as "key: value" lines (SettingsText), with the program and its
// version; and the name the picture is offered under.
EMSCRIPTEN_KEEPALIVE const char* rc_picture_text() {
    const PanelCore& core = page().core();
    const PanelSettings drawn = core.lastSetting().value_or(core.settings());
    std::vector<SettingsEntry> entries{
        {"Software", std::string(SettingsText::kProgram) + " " + RC_VERSION}};
    for (SettingsEntry& e : SettingsText::entries(drawn, RC_VERSION)) {
        entries.push_back(std::move(e));
    }
    return give(SettingsText::asLines(entries));
}

EMSCRIPTEN_KEEPALIVE const char* rc_picture_name() {
    const PanelCore& core = page().core();
    return give(
        SettingsText::suggestedFileName(core.lastSetting().value_or(core.settings()), "png"));
}

// "Open": the fields and switches of a picture's settings ("key: value"
// lines, as the script read them from its text chunks or its description),
// or why they are unusable, with nothing changed.
EMSCRIPTEN_KEEPALIVE const char* rc_open_text(const char* lines) {
    const SettingsText::Parsed parsed = SettingsText::parse(SettingsText::fromLines(lines));
    if (!parsed.settings) {
        return give(parsed.error.empty() ? std::string("no settings") : parsed.error);
    }
    return guarded([&] { page().core().apply(*parsed.settings); });
}

// The curve facts of the fields as typed, as sentences, and the closed curve
// as points for the preview, in world coordinates: {"lines": [{"key",
// "text"}], "outline": {"points": [x, y, ...], "fixedRadius", "left",
// "right", "bottom", "top", "word"}}.
EMSCRIPTEN_KEEPALIVE const char* rc_facts() {
    const PanelSettings& settings = page().core().settings();
    std::string out = "{\"lines\":[";
    try {
        const CurveFacts facts = computeCurveFacts(settings);
        bool first = true;
        for (const FactLine& line : curveFactsLines(facts, settings)) {
            out += first ? "" : ",";
            first = false;
            out += "{\"key\":" + json(line.key) + ",\"text\":" + json(line.text) + "}";
        }
        const CurveOutline o = outlineOfCurve(settings, facts);
        out += "],\"outline\":{\"points\":[";
        first = true;
        for (const CurveOutline::Point& p : o.points) {
            out += (first ? "" : ",") + number(p.x) + "," + number(p.y);
            first = false;
        }
        out += "],\"fixedRadius\":" + number(o.fixedRadius) + ",\"left\":" + number(o.left) +
               ",\"right\":" + number(o.right) + ",\"bottom\":" + number(o.bottom) +
               ",\"top\":" + number(o.top) + ",\"word\":" + json(o.word) + "}}";
    } catch (const std::exception& e) {
        out = "{\"lines\":[],\"error\":" + json(e.what()) + "}";
    }
    return give(out);
}

} // extern "C"
