#pragma once
// Application-wide settings the game can read and change: the frame rate,
// vertical sync, the display's refresh rate, quitting and the pause state.

namespace Engine {

class Application {
public:
    // Frames per second the loop aims for; -1 means the display's rate.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // Frames wait for this many display refreshes; 0 turns vertical sync off.
    // Counts outside 0-4 are clamped into it.
    static int VSyncCount();
    static void SetVSyncCount(int count);
    // The display's refresh rate in Hz (60 when nothing says otherwise); a
    // rate below 1 is taken as 1.
    static int DisplayRefreshRate();
    static void SetDisplayRefreshRate(int hertz);
    // Seconds between frames under the current settings.
    static double FrameInterval();

    // Whether the process runs without a display (the default here).
    static bool IsHeadless();
    static void SetHeadless(bool headless);

    // Asks the frame loop to stop after the current frame; IsQuitting tells
    // whether that was asked, IsPaused whether the application is backgrounded.
    static void Quit();
    static bool IsQuitting();
    static bool IsPaused();

    // Restores the defaults (tests).
    static void ResetSettings();

private:
    friend class Runtime;
    static void SetPaused(bool paused);
    static void ClearQuit();
};

}  // namespace Engine
