#pragma once
// A scratch content root with the levels types registered, and helpers that
// author piece templates and rooms.

#include "engine/content/test_content.h"
#include "levels/level_asset.h"

#include <memory>
#include <string>

namespace LevelsTesting {

class LevelsFixture : public ContentTesting::ScratchContentFixture {
protected:
    void SetUp() override;
    // Writes templates/<name>.json: a root with a LevelPiece of size x by y,
    // `extra` components appended after it (JSON text, each led by a comma).
    void WritePiece(const std::string& name, int x, int y, bool combine = false, const std::string& extra = "");
    // A piece template as written by WritePiece, loaded.
    Engine::TemplateRef Piece(const std::string& name);
    // A level made in code (never loaded from a file).
    static std::shared_ptr<Quor::Levels::LevelAsset> CodeLevel(glm::ivec2 size = {11, 22}, float tileSize = 1.0f);
};

}  // namespace LevelsTesting
