/*
 * Keeps the installed loot source in one static pointer that it does not own; the first access
 * also registers the reset hook that clears it.
 */
#include "modes/chapter/i_chapter_loot_source.h"

#include "engine/runtime/runtime.h"

namespace Quor {

namespace {
IChapterLootSource*& Installed() {
    static IChapterLootSource* installed = nullptr;
    [[maybe_unused]] static const bool resets =
        (Engine::Runtime::Get().AddResetHook("ChapterLootSource", [] { installed = nullptr; }), true);
    return installed;
}
}  // namespace

void UseChapterLootSource(IChapterLootSource* source) { Installed() = source; }
IChapterLootSource* CurrentChapterLootSource() { return Installed(); }

}  // namespace Quor
