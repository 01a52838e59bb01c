#include "modes/modes_content.h"

#include "engine/content/registry.h"
#include "engine/cutscene/cutscene_content.h"
#include "hero/player/player_intro.h"
#include "modes/chapter/chapter_loot_event_listener.h"
#include "modes/chapter/chapter_mode.h"
#include "modes/testbed_mode.h"

namespace Quor {

void RegisterModesContent(Engine::Content::Registry& registry) {
    registry.RegisterComponent<TestbedMode>("TestbedMode");
    registry.RegisterComponent<ChapterMode>("ChapterMode");
    registry.RegisterComponent<ChapterLootEventListener>("ChapterLootEventListener");
    // The chapter mode's intro: its timeline and the hero's signals on it.
    Engine::RegisterCutsceneContent(registry);
    registry.RegisterComponent<PlayerIntro>("PlayerIntro");
}

}  // namespace Quor
