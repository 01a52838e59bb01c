#pragma once
// ILiveProjectile: a shot in flight as the gameplay flow sees it. The flow
// clears live shots (all of them, the enemies' only, or those in an area) but
// sits below the weapons that define them, so a projectile registers itself
// with the flow through this interface.

#include "gameplay/i_clearable.h"

namespace Quor {

class ILiveProjectile : public IClearable {
public:
    // Fired by the hero: the clears of the enemies' shots spare it.
    virtual bool FiredByPlayer() const = 0;
};

}  // namespace Quor
