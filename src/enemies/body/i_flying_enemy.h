#pragma once
// What the body needs of the enemy it belongs to: whether it flies, which
// picks the layers a knockback stops at. The enemy's root component
// implements it; an enemy without one walks.

namespace Quor::AI {

class IFlyingEnemy {
public:
    virtual bool IsFlying() const = 0;

protected:
    ~IFlyingEnemy() = default;
};

}  // namespace Quor::AI
