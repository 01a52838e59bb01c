#pragma once
// LevelPiece: the component on the root of every piece template: the cells it
// covers and how the builder and the enemies' navigation treat it.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

#include <glm/vec2.hpp>

#include <string>

namespace Quor::Levels {

struct PieceInstance;

class LevelPiece : public Engine::Component {
public:
    glm::ivec2 Size() const { return size; }
    bool BlocksNavigation() const { return blocksNavigation; }
    bool ShouldCombineMesh() const { return shouldCombineMesh; }
    const std::string& ThemeKey() const { return themeKey; }
    glm::ivec2 GridPosition() const { return gridPosition; }

    // Takes the cell it was placed on.
    void Initialize(const PieceInstance& instance);

    static void Describe(Engine::Content::TypeBuilder<LevelPiece>& type);

private:
    glm::ivec2 size{1, 1};
    bool blocksNavigation = true;
    bool shouldCombineMesh = false;
    std::string themeKey;  // authored tag; nothing reads it
    glm::ivec2 gridPosition{0, 0};
};

}  // namespace Quor::Levels
