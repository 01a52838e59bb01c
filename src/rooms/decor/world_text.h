#pragma once
// WorldText: a localised text placed in a room; its string-table key is set
// per placement in the level asset. The text is looked up once the room is
// constructed.

#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/text_label.h"
#include "levels/i_configurable_piece.h"
#include "levels/piece_configs.h"

#include <memory>

namespace Quor::Levels {
class Level;
}

namespace Quor::LevelPieces {

class WorldText : public Engine::Component, public Levels::IConfigurablePiece {
public:
    using WorldTextData = LevelPieces::WorldTextData;

    std::shared_ptr<Levels::PieceConfig> ConstructDefaultConfig() const override;
    void ReceiveConfig(std::shared_ptr<Levels::PieceConfig> config) override;

    const std::shared_ptr<WorldTextData>& Data() const { return worldTextData; }
    Engine::UI::TextLabel* Text() const { return text.Get(); }

    static void Describe(Engine::Content::TypeBuilder<WorldText>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnConstructedLevel();

    Engine::Ref<Engine::UI::TextLabel> text;
    std::shared_ptr<WorldTextData> worldTextData;
    Engine::Subscription constructed;
};

}  // namespace Quor::LevelPieces
