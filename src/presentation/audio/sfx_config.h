#pragma once
// SfxConfig: the authored description of one sound effect that every
// sounding object carries.

#include "core/sfx_category.h"

#include <string>

namespace Quor::Audio {

struct SfxConfig {
    std::string sfxName;  // the sound key looked up in the clip tables
    SfxCategory sfxCategory = SfxCategory::Generic;
    float sfxVolume = 1.0f;  // before the category's scalar
    float sfxDelay = 0.0f;   // seconds before the sound starts
    bool looping = false;    // limited plays only
    bool forcePlay = false;  // not attached to the source object, never looping
    bool ignoreLimits = false;  // with forcePlay: skips the caps and is not counted
    bool usePitchRandomization = false;
    float pitchRandomizationMin = 0.5f;
    float pitchRandomizationMax = 1.5f;

    bool IsSet() const { return !sfxName.empty(); }
    bool operator==(const SfxConfig&) const = default;
};

}  // namespace Quor::Audio
