#pragma once
// What an attack controller sets on the attack object it copies (a timed
// combat collider): its start and the damage it deals.

namespace Quor::AI::Controllers {

class IAttackObject {
public:
    virtual void Initialize() = 0;
    virtual void SetEffectAmount(int amount) = 0;

protected:
    ~IAttackObject() = default;
};

}  // namespace Quor::AI::Controllers
