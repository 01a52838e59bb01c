#include "core/launch/lower_layer_links.h"

#include "core/game_controller.h"
#include "presentation/audio/i_sound_settings_source.h"
#include "presentation/audio/sound_manager.h"

namespace Quor {

namespace {

// The sound manager stores its volumes in the game controller's settings.
class GameControllerSoundSettings final : public Audio::ISoundSettingsSource {
public:
    LocalConfig* CurrentSettings() override {
        GameController* game = GameController::Instance();
        return game ? &game->GetLocalConfig() : nullptr;
    }
};

}  // namespace

void LinkLowerLayersToGameController() {
    static GameControllerSoundSettings soundSettings;
    Audio::SoundManager::UseSettingsSource(&soundSettings);
}

}  // namespace Quor
