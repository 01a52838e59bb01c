#pragma once
// Where real time comes from: the steady system clock in play, a manual clock
// that tests advance by hand.

#include <memory>

namespace Engine {

class IClock {
public:
    virtual ~IClock() = default;
    // Seconds since the clock started.
    virtual double Now() const = 0;
    // Blocks (or, for a manual clock, advances) until Now() reaches the time.
    virtual void SleepUntil(double seconds) = 0;
};

// Seconds of the steady clock since it was made; SleepUntil sleeps the thread.
class SystemClock final : public IClock {
public:
    SystemClock();
    double Now() const override;
    void SleepUntil(double seconds) override;

private:
    double origin;
};

// Starts at 0 and moves only when advanced: SleepUntil jumps to the time
// asked (never backwards), Advance moves on by the seconds given.
class ManualClock final : public IClock {
public:
    double Now() const override { return now; }
    void SleepUntil(double seconds) override {
        if (seconds > now) now = seconds;
    }
    void Advance(double seconds) { now += seconds; }

private:
    double now = 0.0;
};

}  // namespace Engine
