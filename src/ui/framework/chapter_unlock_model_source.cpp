/*
 * Holds a non-owning pointer to the registered source and asks it for the model again on every
 * call.
 */
#include "ui/framework/i_chapter_unlock_model.h"

namespace Quor::UI {

namespace {
IChapterUnlockModelSource* modelSource = nullptr;
}

void UseChapterUnlockModelSource(IChapterUnlockModelSource* source) { modelSource = source; }

IChapterUnlockModel* CurrentChapterUnlockModel() { return modelSource ? modelSource->CurrentModel() : nullptr; }

}  // namespace Quor::UI
