#include "engine/noise/perlin_noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace Engine::Noise {

namespace {

// A fixed shuffle of 0..255 (doubled, so a lookup never wraps), made once by
// a small linear congruential generator so every run sees the same lattice.
const std::array<std::uint8_t, 512>& Permutation() {
    static const std::array<std::uint8_t, 512> table = [] {
        std::array<std::uint8_t, 256> order{};
        for (int i = 0; i < 256; ++i) order[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
        std::uint32_t state = 0x2545F491u;
        for (int i = 255; i > 0; --i) {
            state = state * 1664525u + 1013904223u;
            std::swap(order[static_cast<std::size_t>(i)], order[(state >> 8) % static_cast<std::uint32_t>(i + 1)]);
        }
        std::array<std::uint8_t, 512> doubled{};
        for (std::size_t i = 0; i < 512; ++i) doubled[i] = order[i & 255u];
        return doubled;
    }();
    return table;
}

double Fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

// The dot product of one of eight unit-ish gradients with the offset.
double Gradient(std::uint8_t hash, double x, double y) {
    switch (hash & 7u) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}

// The lattice cell of a coordinate, wrapped into 0..255, and the offset in it.
void Cell(double value, int& cell, double& offset) {
    const double floor = std::floor(value);
    offset = value - floor;
    double wrapped = std::fmod(floor, 256.0);
    if (wrapped < 0.0) wrapped += 256.0;
    cell = static_cast<int>(wrapped) & 255;
}

}  // namespace

float Perlin(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    int xi = 0, yi = 0;
    double xf = 0.0, yf = 0.0;
    Cell(x, xi, xf);
    Cell(y, yi, yf);
    const auto& p = Permutation();
    auto at = [&p](int a, int b) { return p[static_cast<std::size_t>(p[static_cast<std::size_t>(a)] + b)]; };
    const double u = Fade(xf);
    const double v = Fade(yf);
    const double bottom = std::lerp(Gradient(at(xi, yi), xf, yf), Gradient(at(xi + 1, yi), xf - 1.0, yf), u);
    const double top = std::lerp(Gradient(at(xi, yi + 1), xf, yf - 1.0), Gradient(at(xi + 1, yi + 1), xf - 1.0, yf - 1.0), u);
    const double raw = std::lerp(bottom, top, v);  // within about ±1
    return static_cast<float>(std::clamp(0.5 + raw * 0.5, 0.0, 1.0));
}

}  // namespace Engine::Noise
