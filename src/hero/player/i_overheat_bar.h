#pragma once
// IOverheatBar: what the hero asks of the heat bar under it when it takes an
// overheating weapon in hand. The bar itself is a floor gauge that sits with
// the other gauges above the hero.

namespace Quor::Weapons {
class Weapon;
}

namespace Quor {

class IOverheatBar {
public:
    // Binds the weapon when it can overheat; otherwise logs and binds nothing.
    virtual void SetOverheat(Weapons::Weapon& weapon) = 0;

protected:
    ~IOverheatBar() = default;
};

}  // namespace Quor
