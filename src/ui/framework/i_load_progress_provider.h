#pragma once
// Something whose loading progress a loading screen shows.

namespace Quor::UI {

class ILoadProgressProvider {
public:
    virtual ~ILoadProgressProvider() = default;
    // 0 to 1.
    virtual float GetLoadProgress() const = 0;
};

}  // namespace Quor::UI
