#pragma once
// A builder on its own object (not building on creation), a piece component
// that records what it hears, and the content pieces the builder tests place.

#include "levels/i_configurable_piece.h"
#include "levels/level_builder.h"
#include "levels_fixture.h"

#include "engine/event/subscription.h"
#include "engine/object/component.h"

#include <string>
#include <vector>

namespace LevelsTesting {

// Records, in one journal shared by every copy, what each copy hears.
class ProbePiece : public Engine::Component, public Quor::Levels::IConfigurablePiece {
public:
    static std::vector<std::string>& Journal();
    std::shared_ptr<Quor::Levels::PieceConfig> ConstructDefaultConfig() const override;
    void ReceiveConfig(std::shared_ptr<Quor::Levels::PieceConfig> config) override;
    std::shared_ptr<Quor::Levels::PieceConfig> received;
    int receivedCount = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription populated;
    Engine::Subscription constructed;
};

class BuilderFixture : public LevelsFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    Quor::Levels::LevelBuilder& Builder() { return *builder; }
    // Writes the box mesh and two materials (stone, moss) into the scratch root.
    void WriteMeshAssets();

    Quor::Levels::LevelBuilder* builder = nullptr;
};

}  // namespace LevelsTesting
