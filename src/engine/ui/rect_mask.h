#pragma once
// RectMask: clips the elements below it to its rectangle. The pointer hits
// them only inside it (masks within masks clip to where they overlap), and
// an element wholly outside is not drawn; one that crosses the edge is
// drawn whole, as the canvas pass has no per-draw clip yet.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

namespace Engine::UI {

class RectMask : public Component {
public:
    static void Describe(Content::TypeBuilder<RectMask>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine::UI
