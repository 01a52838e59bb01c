/*
 * Binds the authored field goreFxSocket to its member, so content can set the effect's socket.
 */
#include "hero/player/chainsaw_references.h"

#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"

namespace Quor {

void ChainsawReferences::Describe(Engine::Content::TypeBuilder<ChainsawReferences>& type) {
    type.Field("goreFxSocket", &ChainsawReferences::goreFxSocket);
}

}  // namespace Quor
