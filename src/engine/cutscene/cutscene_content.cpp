/*
 * Makes the cut-scene timeline available to authored content under the type name "CutscenePlayer".
 */
#include "engine/cutscene/cutscene_content.h"

#include "engine/content/registry.h"
#include "engine/cutscene/cutscene_player.h"

namespace Engine {

void RegisterCutsceneContent(Content::Registry& registry) { registry.RegisterComponent<CutscenePlayer>("CutscenePlayer"); }

}  // namespace Engine
