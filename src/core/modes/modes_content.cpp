/*
 * Lets content refer to the TestbedMode component by the name "TestbedMode".
 */
#include "core/modes/modes_content.h"

#include "core/modes/testbed_mode.h"
#include "engine/content/registry.h"

namespace Quor {

void RegisterModesContent(Engine::Content::Registry& registry) { registry.RegisterComponent<TestbedMode>("TestbedMode"); }

}  // namespace Quor
