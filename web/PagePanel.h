#pragma once

#include <string>
#include <vector>

#include "ControlPanel/PanelCore.h"
#include "ControlPanel/PanelHost.h"
#include "ControlPanel/PanelObserver.h"
#include "Graph2d_2006/RasterPlane.h"

// The panel's core in the page: the plane is a raster the page's canvas
// shows, and a run's wait for the tick gives the browser its turn (the
// stack is unwound and rewound by Asyncify), so that the page stays live and
// its timer, clicks and keys reach the core as the windows' events do. What
// the core reports goes on to the page's script.
class PagePanel : public PanelHost, public PanelObserver {
public:
    PagePanel();

    PanelCore& core() { return m_core; }
    RasterPlane& plane() { return m_plane; }

    // The run's ticks come at once, without the browser's timer, for tests
    // and measures that compare every frame: the run goes to its end
    // without giving the browser its turn.
    void setTickAtOnce(bool on) { m_tickAtOnce = on; }
    // Every frame a run shows at its wait for a tick, as the MD5 of its rows
    // (the desktop's frame digests), from now on; the list is emptied.
    void recordFrames(bool on);
    void recordFrame();
    const std::vector<std::string>& frames() const { return m_frames; }
    // The tick came: the wait for it may end, and the next wait's frame is
    // recorded.
    void tick();
    // The plane changed since the page last drew it; the flag is cleared.
    bool takeChanged();

    // The plane's rows as MD5, in the raster's own byte order (B, G, R) or
    // as R, G, B.
    std::string digest(bool rgb) const;

    void waitForEvents() override;
    void dispatchPending() override;

    void fieldChanged(PanelField field) override;
    void switchChanged(PanelSwitch which) override;
    void paceChanged(int pace) override;
    void settingDone(bool completed) override;
    void runStarted() override;
    void stepMade(long long steps) override;
    void runEnded(long long steps) override;
    void pausedChanged(bool paused, long long steps) override;

private:
    RasterPlane m_plane;
    PanelCore m_core;
    bool m_tickAtOnce = false;
    bool m_recording = false;
    bool m_frameTaken = false;
    bool m_changed = true;
    std::vector<std::string> m_frames;
};

// The page's one panel, for the binding's files (web/Binding*.cpp).
PagePanel& rcPage();
