/*
 * Keeps a single non-owning pointer to the loot display source, null until one is installed and
 * cleared again by a reset hook added on the first install.
 */
#include "engine/runtime/runtime.h"
#include "ui_run/i_loot_display_source.h"

namespace Quor::UI {

namespace {
ILootDisplaySource* lootDisplaySource = nullptr;
}

void UseLootDisplaySource(ILootDisplaySource* source) {
    static const bool hooked =
        (Engine::Runtime::Get().AddResetHook("ui_run.loot_display", [] { lootDisplaySource = nullptr; }), true);
    (void)hooked;
    lootDisplaySource = source;
}

ILootDisplaySource* CurrentLootDisplaySource() { return lootDisplaySource; }

}  // namespace Quor::UI
