#pragma once
// ResultsInfoAnimator: the summary block of a chapter's victory and defeat
// screens: the room reached, the run's experience and one icon per item of
// loot. When the panel is created it fills these, shrinks them to nothing
// and prepares one paused sequence on unscaled time that grows them back
// one after another (it also plays at time scale 0, as after the hero's
// death). The panel only prepares the sequence; GetSequence hands it to
// whatever starts the reveal (ChapterResultScreen in content).
//
// Texts are kept here and written into the TextLabels on the authored text
// objects, which also carry the scales the reveal animates.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/tween/tween_sequence.h"
#include "presentation/audio/sfx_config.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Template;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine
namespace Quor::GameApi::DataObjects {
class ResourceModel;
}

namespace Quor::UI {

class LootIcon;

class ResultsInfoAnimator : public Engine::Component {
public:
    static constexpr float ScalingDuration = 0.35f;
    static constexpr const char* LootAcquiredCaption = "Loot Acquired:";
    static constexpr float LootIconGap = 20.0f;  // canvas units between loot icons in their row

    // The prepared reveal, paused until its owner plays it.
    Engine::TweenSequence GetSequence() const { return sequence; }
    // Also shown in the room-reached label.
    void SetChapterProgressText(std::string text);

    const std::string& RoomReachedText() const { return roomReachedCaption; }
    const std::string& RoomNumText() const { return roomNumber; }
    const std::string& XpAcquiredText() const { return xpAcquired; }
    const std::string& LootAcquiredText() const { return lootAcquired; }
    // The loot icons made, in loot order.
    std::vector<LootIcon*> LootIcons() const;
    // How often the loot icon sound has been played.
    int LootSoundsPlayed() const { return lootSoundsPlayed; }

    static void Describe(Engine::Content::TypeBuilder<ResultsInfoAnimator>& type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void InitializeSequence();
    void AppendLootIcon(const GameApi::DataObjects::ResourceModel& loot);
    void LayOutLootIcons();
    void FillLootIcon(LootIcon& icon, const GameApi::DataObjects::ResourceModel& loot) const;

    Engine::Ref<Engine::GameObject> resultsDisplayBox;
    Engine::Ref<Engine::GameObject> roomReachedText;
    Engine::Ref<Engine::GameObject> roomNumIcon;
    Engine::Ref<Engine::GameObject> roomNumText;
    Engine::Ref<Engine::GameObject> xpAcquiredText;
    Engine::Ref<Engine::GameObject> lootAcquiredText;
    Engine::Ref<Engine::GameObject> lootGroup;
    Engine::TemplateRef lootIconTemplate;
    Audio::SfxConfig lootIconSpawnSfx;
    Engine::TweenSequence sequence;

    std::string roomReachedCaption;  // authored, or set by SetChapterProgressText
    std::string roomNumber;          // authored; the chapter's stage in a chapter run
    std::string xpAcquired;
    std::string lootAcquired;
    std::vector<Engine::Ref<LootIcon>> lootIcons;
    int lootSoundsPlayed = 0;
};

}  // namespace Quor::UI
