#pragma once
// IOverlaySource: what draws over every camera in screen space (the UI's
// canvases). The draw list asks it for its passes after the cameras' passes;
// the UI toolkit installs one, and without it nothing is drawn over the world.

#include <glm/vec2.hpp>

namespace Engine {

struct DrawList;

class IOverlaySource {
public:
    virtual ~IOverlaySource() = default;
    // Appends its passes, in the order drawn, for a screen of that pixel size.
    virtual void AddOverlayPasses(DrawList& out, glm::vec2 screenPixels) = 0;
};

// The source in use (nullptr: none). It must outlive its use.
void SetOverlaySource(IOverlaySource* source);
IOverlaySource* OverlaySource();

}  // namespace Engine
