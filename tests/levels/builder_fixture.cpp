/*
 * Gives each level-builder test a fresh builder and a piece component that writes down what
 * reaches it. Configs and the two builder events go into one static journal in order of arrival,
 * so a test can check the order across pieces. The journal outlives a test, which is why set-up
 * and tear-down both clear it.
 */
#include "builder_fixture.h"

#include "engine/content/registry.h"
#include "engine/object/game_object.h"
#include "levels/level.h"
#include "levels/piece_configs.h"

namespace LevelsTesting {

std::vector<std::string>& ProbePiece::Journal() {
    static std::vector<std::string> journal;
    return journal;
}

std::shared_ptr<Quor::Levels::PieceConfig> ProbePiece::ConstructDefaultConfig() const {
    return std::make_shared<Quor::LevelPieces::WorldTextData>();
}

void ProbePiece::ReceiveConfig(std::shared_ptr<Quor::Levels::PieceConfig> config) {
    received = std::move(config);
    ++receivedCount;
    Journal().push_back(GetGameObject().Name() + " config");
}

// The handlers capture this, so the subscriptions last only while the piece is enabled.
void ProbePiece::OnEnable() {
    populated = Quor::Levels::LevelBuilder::PopulatedLevel.Subscribe(
        [this](const std::shared_ptr<Quor::Levels::Level>&) { Journal().push_back(GetGameObject().Name() + " populated"); });
    constructed = Quor::Levels::LevelBuilder::ConstructedLevel.Subscribe(
        [this](const std::shared_ptr<Quor::Levels::Level>&) { Journal().push_back(GetGameObject().Name() + " constructed"); });
}

void ProbePiece::OnDisable() {
    populated.Reset();
    constructed.Reset();
}

void BuilderFixture::SetUp() {
    LevelsFixture::SetUp();
    Engine::Content::Registry::Get().RegisterComponent<ProbePiece>("ProbePiece");
    ProbePiece::Journal().clear();
    Engine::GameObject& holder = Engine::GameObject::Create("Builder");
    // The holder is inactive while the builder is added, so that building on awake can be switched
    // off before activation wakes it.
    holder.SetActive(false);
    builder = &holder.AddComponent<Quor::Levels::LevelBuilder>();
    builder->SetBuildOnAwake(false);
    holder.SetActive(true);
}

void BuilderFixture::TearDown() {
    ProbePiece::Journal().clear();
    LevelsFixture::TearDown();
}

void BuilderFixture::WriteMeshAssets() {
    // A unit cube standing on y = 0: eight corners and one submesh of 36 indices, two triangles
    // for each of the six faces.
    Write("meshes/box.json", R"({"vertices": [[-0.5,0,-0.5],[0.5,0,-0.5],[0.5,1,-0.5],[-0.5,1,-0.5],
                                             [-0.5,0,0.5],[0.5,0,0.5],[0.5,1,0.5],[-0.5,1,0.5]],
        "subMeshes": [[0,2,1,0,3,2,4,5,6,4,6,7,0,1,5,0,5,4,3,6,2,3,7,6,0,4,7,0,7,3,1,2,6,1,6,5]]})");
    Write("materials/stone.json", R"({"type": "Material", "mainTextureScale": [3, 3]})");
    Write("materials/moss.json", R"({"type": "Material"})");
}

}  // namespace LevelsTesting
