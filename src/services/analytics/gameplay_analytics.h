#pragma once
// Run statistics of one chapter run. Only the revive kinds exist so far; the
// counters arrive with the run statistics themselves.

namespace Quor::Analytics {

// How the hero came back to life; appended to the saved run on every revive.
// Declared at namespace level so that the event hub, below this area, can
// carry it by an opaque declaration.
enum class ReviveType : int { None = 0, ExtraLife = 1, Paid = 2 };

class GameplayAnalytics {
public:
    using ReviveType = Analytics::ReviveType;
};

}  // namespace Quor::Analytics
