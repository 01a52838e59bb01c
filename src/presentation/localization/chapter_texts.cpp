/*
 * Passes a chapter's name or description key to the localizer; a chapter without an asset passes
 * an empty key, which logs a warning and gives an empty text.
 */
#include "presentation/localization/chapter_texts.h"

#include "presentation/localization/localizer.h"
#include "server/registries/entity_list_assets.h"

namespace Quor::Localization {

std::string LocalizedName(const Registries::Chapter& chapter) {
    return Localizer::GetLocalizedString(chapter.asset ? chapter.asset->chapterName : std::string());
}

std::string LocalizedDescription(const Registries::Chapter& chapter) {
    return Localizer::GetLocalizedString(chapter.asset ? chapter.asset->chapterDescription : std::string());
}

}  // namespace Quor::Localization
