#include "web/PagePanel.h"

#include <emscripten.h>
#include <md5.h>

#include <array>

#include "ControlPanel/Palette.h"
#include "ControlPanel/RollRun.h"

// What the core reports, to the page's script (web/page.js); kinds as there.
EM_JS(void, rc_page_report, (int kind, double value), {
    if (Module.rcReport) {
        Module.rcReport(kind, value);
    }
});

// The browser's turn: returns once the page has passed on something that may
// end the wait (a tick, a click, a key).
EM_ASYNC_JS(void, rc_page_wait, (), {
    await new Promise(function(resolve) { Module.rcWake = resolve; });
    Module.rcWake = null;
});

// The browser's turn without waiting for anything: it paints and delivers
// what came meanwhile.
EM_ASYNC_JS(void, rc_page_yield, (),
            { await new Promise(function(resolve) { setTimeout(resolve, 0); }); });

namespace {

enum Report {
    kField = 0,
    kSwitch = 1,
    kPace = 2,
    kSettingDone = 3,
    kRunStarted = 4,
    kStepMade = 5,
    kRunEnded = 6,
    kPaused = 7,
};

} // namespace

PagePanel::PagePanel() : m_plane(kPlaneSize, kPlaneSize), m_core(*this) {
    m_plane.ClearPlane(palette::kPaper);
    m_core.attachPlane(m_plane);
    m_core.addObserver(this);
}

PagePanel& PagePanel::instance() {
    static PagePanel p;
    return p;
}

void PagePanel::recordFrames(bool on) {
    m_recording = on;
    m_frameTaken = false;
    m_frames.clear();
}

void PagePanel::recordFrame() {
    m_frames.push_back(digest(false));
}

void PagePanel::tick() {
    m_core.tick();
    m_frameTaken = false;
}

bool PagePanel::takeChanged() {
    const bool changed = m_changed;
    m_changed = false;
    return changed;
}

std::string PagePanel::digest(bool rgb) const {
    const Raster& r = m_plane.raster();
    MD5_CTX md5;
    MD5Init(&md5);
    std::vector<std::uint8_t> row(std::size_t(r.width()) * 3);
    for (int y = 0; y < r.height(); ++y) {
        const std::uint8_t* line = r.scanLine(y);
        if (!rgb) {
            MD5Update(&md5, line, row.size());
            continue;
        }
        for (std::size_t i = 0; i < row.size(); i += 3) {
            row[i] = line[i + 2];
            row[i + 1] = line[i + 1];
            row[i + 2] = line[i];
        }
        MD5Update(&md5, row.data(), row.size());
    }
    std::array<std::uint8_t, MD5_DIGEST_LENGTH> sum{};
    MD5Final(sum.data(), &md5);
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (const std::uint8_t b : sum) {
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

void PagePanel::waitForEvents() {
    // The frame a run shows while it waits for its tick: once a wait, however
    // many rounds a held run spends in it.
    if (m_recording && !m_frameTaken) {
        m_frameTaken = true;
        recordFrame();
    }
    m_changed = true;
    if (m_tickAtOnce && !m_core.paused()) {
        tick();
        return;
    }
    rc_page_wait();
}

void PagePanel::dispatchPending() {
    m_changed = true;
    rc_page_yield();
}

void PagePanel::fieldChanged(PanelField field) {
    rc_page_report(kField, static_cast<int>(field));
}

void PagePanel::switchChanged(PanelSwitch which) {
    rc_page_report(kSwitch, static_cast<int>(which));
}

void PagePanel::paceChanged(int pace) {
    rc_page_report(kPace, pace);
}

void PagePanel::settingDone(bool completed) {
    m_changed = true;
    rc_page_report(kSettingDone, completed ? 1 : 0);
}

void PagePanel::runStarted() {
    rc_page_report(kRunStarted, 0);
}

void PagePanel::stepMade(long long steps) {
    m_changed = true;
    // Each step is not worth a call into the page; the page reads the count
    // when it draws.
    (void)steps;
}

void PagePanel::runEnded(long long steps) {
    m_changed = true;
    rc_page_report(kRunEnded, static_cast<double>(steps));
}

void PagePanel::pausedChanged(bool paused, long long steps) {
    rc_page_report(kPaused, paused ? 1 : 0);
    (void)steps;
}
