#pragma once
// IHealthBar: what a Health needs of the bar it creates. Declared here, below
// the in-run interface that implements it, so Health can bind its own bar.

namespace Quor::Combat {
class Health;
}

namespace Quor::UI {

class IHealthBar {
public:
    virtual ~IHealthBar() = default;
    // Binds the bar to one health, whose events it then follows.
    virtual void Initialize(Combat::Health& health) = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace Quor::UI
