/*
 * Folds physics layers into one 32-bit mask, so a repeated layer changes nothing; Wall (10) and
 * Player (11) give 0xC00.
 */
#include "core/layer_util.h"

#include <cstdint>

namespace Quor {

int LayerUtil::GetMask(std::span<const Layer> layers) {
    std::uint32_t mask = 0;
    for (Layer layer : layers) mask |= 1u << (static_cast<std::uint32_t>(layer) & 31u);
    return static_cast<int>(mask);
}

int LayerUtil::GetMask(std::initializer_list<Layer> layers) {
    return GetMask(std::span<const Layer>(layers.begin(), layers.size()));
}

}  // namespace Quor
