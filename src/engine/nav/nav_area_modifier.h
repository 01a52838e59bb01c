#pragma once
// NavAreaModifier: overrides the navigation area of the colliders on its
// object and below it (0 walkable, 1 not walkable, other ids walkable areas
// of their own).

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

namespace Engine::Nav {

class NavAreaModifier : public Component {
public:
    int Area() const { return area; }
    void SetArea(int value) { area = value; }
    static void Describe(Content::TypeBuilder<NavAreaModifier>& type);

private:
    int area = 1;
};

}  // namespace Engine::Nav
