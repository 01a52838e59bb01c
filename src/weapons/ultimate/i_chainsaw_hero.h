#pragma once
// IChainsawHero: the chainsaw mode of the hero, as the chainsaw ultimate
// switches it. The hero sits above the ultimate, so its controller implements
// this on the fighter's object and the ultimate finds it there.

namespace Quor::Weapons::Ultimates {

class IChainsawHero {
public:
    virtual ~IChainsawHero() = default;
    virtual void StartChainsaw() = 0;
    // Nothing unless chainsaw mode is on.
    virtual void EndChainsaw() = 0;
};

}  // namespace Quor::Weapons::Ultimates
