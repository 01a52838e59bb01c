#pragma once
// Which of the 32 layers collide with which; all pairs collide at first.

#include <array>
#include <cstdint>

namespace Engine {

class LayerMatrix {
public:
    LayerMatrix() { masks.fill(0xFFFFFFFFu); }

    // Lets the two layers pass through each other (or collide again); out-of-range layers are ignored.
    void SetIgnore(int layerA, int layerB, bool ignore) {
        if (!Valid(layerA) || !Valid(layerB)) return;
        SetBit(layerA, layerB, !ignore);
        SetBit(layerB, layerA, !ignore);
    }
    // Whether the two layers collide; false for a layer outside 0..31.
    bool Collides(int layerA, int layerB) const {
        if (!Valid(layerA) || !Valid(layerB)) return false;
        return (masks[static_cast<std::size_t>(layerA)] >> layerB) & 1u;
    }
    // Every pair collides again.
    void Reset() { masks.fill(0xFFFFFFFFu); }

private:
    static bool Valid(int layer) { return layer >= 0 && layer < 32; }
    void SetBit(int row, int column, bool value) {
        std::uint32_t bit = 1u << column;
        auto& mask = masks[static_cast<std::size_t>(row)];
        mask = value ? (mask | bit) : (mask & ~bit);
    }
    std::array<std::uint32_t, 32> masks{};
};

}  // namespace Engine
