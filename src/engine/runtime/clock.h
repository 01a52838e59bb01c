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

class SystemClock final : public IClock {
public:
    SystemClock();
    double Now() const override;
    void SleepUntil(double seconds) override;

private:
    double origin;
};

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
