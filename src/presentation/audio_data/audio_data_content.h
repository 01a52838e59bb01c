#pragma once
// The authored audio records: clips and keyed clip sets.

namespace Engine::Content {
class Registry;
}

namespace Quor::Audio {

void RegisterAudioDataContent(Engine::Content::Registry& registry);

}  // namespace Quor::Audio
