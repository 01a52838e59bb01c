#include "presentation/audio/sound_manager.h"

#include "engine/object/game_object.h"

namespace Quor::Audio {

void SoundManager::Init() {
    // Holders of the pooled effect sources and of the music tracks.
    Engine::GameObject::Create("SfxPool", &GetTransform());
    Engine::GameObject::Create("MusicPool", &GetTransform());
}

void SoundManager::OnApplicationQuit() { isQuitting = true; }

}  // namespace Quor::Audio
