// The shipped hero's presentation in the testbed arena: standing raises no
// footstep; running, the run clip's authored events play the footstep dust,
// the puff and the footstep sound on the hero's model.

#include "hero_fixture.h"

#include "core/pool_manager.h"
#include "engine/content/content.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/audio_data/audio_kvps_config.h"
#include "presentation/visual/visual_components.h"
#include "presentation/visual/visual_controller.h"

namespace HeroTesting {
namespace {

using Quor::Audio::SoundManager;

class HeroPresentationArenaTest : public ArenaFixture {
protected:
    static std::size_t Copies(const char* effect) {
        return Quor::Utils::PoolManager::Instance().LaneSize(Engine::Content::LoadTemplate(effect));
    }
};

TEST_F(HeroPresentationArenaTest, RunningPlaysTheAuthoredFootstepDustPuffAndSound) {
    EnterArena();
    auto sounds = Engine::Content::LoadAsset<Quor::Audio::AudioKvpsConfig>("audio/chapter_earth");
    ASSERT_TRUE(sounds);
    SoundManager::Instance().LoadAudioConfig(sounds.get(), false, false);
    Engine::GameObject& model = hero->GetVisualController()->GetVisualComponents()->GetGameObject();
    auto stepping = [&] {
        return SoundManager::Instance().FindPlayingSfx("hero_footstep", SoundManager::SourceId(model)) != nullptr;
    };
    RunFor(1.0);
    EXPECT_EQ(Copies("effects/hero/footstep_dust"), 0u) << "standing raises no step";
    EXPECT_FALSE(stepping());

    Drag({100, 0});
    ASSERT_TRUE(hero->Animation().GetBool("Run"));
    RunFor(0.2);  // the clip's first step at 0.15 s
    EXPECT_EQ(Copies("effects/hero/footstep_dust"), 1u);
    EXPECT_EQ(Copies("effects/hero/footstep_puff"), 1u);
    EXPECT_TRUE(stepping());
}

}  // namespace
}  // namespace HeroTesting
