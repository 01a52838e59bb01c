#pragma once
// IPlatform: what a windowed platform adds to the frame loop. Headless runs
// have none. The loop pumps the platform's events at the start of every frame
// (and, while the application is paused, on every idle turn, so a restore is
// seen), presents after every frame, and leaves the pacing to the platform
// when the platform's vertical sync already holds frames back.

namespace Engine {

class IPlatform {
public:
    virtual ~IPlatform() = default;
    // Turns the platform's pending events into engine calls and input events.
    virtual void PumpEvents() = 0;
    // Shows the frame just run (swaps the window's buffers).
    virtual void Present() = 0;
    // True when Present waits for the display, so the loop must not sleep too.
    virtual bool PacesFrames() const = 0;
};

}  // namespace Engine
