#pragma once
// Makes one fresh responder of a type; an unknown type (None included) is
// logged and gives none.

#include "combat/hit_responder_type.h"
#include "weapons/projectiles/i_projectile_hit_responder.h"

#include <memory>
#include <string_view>

namespace Quor::Combat {

class HitResponderFactory {
public:
    static std::unique_ptr<IProjectileHitResponder> Create(HitResponderType hitResponderType);
    static std::string_view NameOf(HitResponderType type);
};

}  // namespace Quor::Combat
