#include "enemies/fenwo_kill.h"

#include "engine/content/type_builder.h"

namespace Quor::AI {

void FenwoKill::Describe(Engine::Content::TypeBuilder<FenwoKill>& type) { type.Field("weight", &FenwoKill::weight); }

}  // namespace Quor::AI
