#pragma once
// Run statistics of one chapter run. Only the revive kinds exist so far; the
// counters arrive with the run statistics themselves.

namespace Quor::Analytics {

class GameplayAnalytics {
public:
    // How the hero came back to life; appended to the saved run on every revive.
    enum class ReviveType : int { None = 0, ExtraLife = 1, Paid = 2 };
};

}  // namespace Quor::Analytics
