#pragma once

// What the panel's core needs of the face it runs in: the windows dispatch
// their events while a run waits for the tick, and show the plane when a run
// begins.
class PanelHost {
public:
    virtual ~PanelHost() = default;

    // One round of waiting: returns once something may have happened (an
    // event handled, a tick, a click inside the wait).
    virtual void waitForEvents() = 0;
    // The events that have come, without waiting for more: a finishing run
    // calls it now and then, so that the plane shows how far it has come and
    // a Stop still reaches it.
    virtual void dispatchPending() {}
    // The face is closing: a paused run is let go so that it can end.
    virtual bool closing() const { return false; }
    // A run has begun.
    virtual void runBegun() {}
};
