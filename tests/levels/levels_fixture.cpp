/*
 * Prepares a scratch content root with the levels and physics content registered, so that a test
 * can write a piece template as JSON and load it back under the same name, or build a level asset
 * directly in code.
 */
#include "levels_fixture.h"

#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/physics/physics_content.h"
#include "levels/levels_content.h"

namespace LevelsTesting {

void LevelsFixture::SetUp() {
    ScratchContentFixture::SetUp();
    Quor::RegisterLevelsContent(Engine::Content::Registry::Get());
    Engine::RegisterPhysicsContent(Engine::Content::Registry::Get());
}

void LevelsFixture::WritePiece(const std::string& name, int x, int y, bool combine, const std::string& extra) {
    // Both name and extra go in unescaped, so they must already be valid inside JSON text; an
    // empty extra leaves LevelPiece as the sole component.
    Write("templates/" + name + ".json",
          "{\"name\": \"" + name + "\", \"components\": [{\"type\": \"LevelPiece\", \"size\": [" + std::to_string(x) +
              ", " + std::to_string(y) + "], \"shouldCombineMesh\": " + (combine ? "true" : "false") + "}" + extra +
              "]}");
}

Engine::TemplateRef LevelsFixture::Piece(const std::string& name) {
    return Engine::Content::LoadTemplate("templates/" + name);
}

std::shared_ptr<Quor::Levels::LevelAsset> LevelsFixture::CodeLevel(glm::ivec2 size, float tileSize) {
    auto level = std::make_shared<Quor::Levels::LevelAsset>();
    level->size = size;
    level->tileSize = tileSize;
    return level;
}

}  // namespace LevelsTesting
