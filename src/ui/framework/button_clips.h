#pragma once
// The press and release clips the game's buttons share: "BtnBaseIdle",
// "BtnBaseDown" and "BtnBaseUp" of the object's clip set, played on its
// paused-time clip player when it has one so they run at time scale 0.

#include <string_view>

namespace Engine {
class Animation;
}

namespace Quor::UI {

class AnimateEvenWhenPaused;

inline constexpr const char* ButtonIdleAnim = "BtnBaseIdle";
inline constexpr const char* ButtonDownAnim = "BtnBaseDown";
inline constexpr const char* ButtonUpAnim = "BtnBaseUp";

// Nothing without a clip set; the paused-time player gets the named clip
// (none when the set lacks it), else the set plays it when it has it.
void PlayButtonClip(Engine::Animation* clips, AnimateEvenWhenPaused* paused, std::string_view name);

}  // namespace Quor::UI
