#pragma once
// LayerUtil: the bit mask of a list of physics layers, for casts and overlaps.

#include "core/layer.h"

#include <initializer_list>
#include <span>

namespace Quor {

class LayerUtil {
public:
    LayerUtil() = delete;

    // OR of 1 << layer for each layer (the shift taken modulo 32); an empty
    // list gives 0. Layer 31 sets the sign bit.
    static int GetMask(std::span<const Layer> layers);
    static int GetMask(std::initializer_list<Layer> layers);
};

}  // namespace Quor
