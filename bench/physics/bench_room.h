#pragma once
// The benchmark room shared by the bare-world and the component benchmarks:
// a floor 20 x 1 x 30 m with its top at y = 0, four walls 1 m thick and 2 m
// high just outside it, N balls on a grid at y = 0.55 with 3 m/s in a seeded
// horizontal direction, and sphere casts from seeded origins. Both builders
// draw from the generator in the same order, so their rooms are identical.

#include <glm/vec3.hpp>

#include <cmath>
#include <random>
#include <vector>

namespace BenchRoom {

constexpr float kStep = 0.02f;
constexpr int kWarmUpSteps = 100;
constexpr unsigned kSeed = 7;

struct Box {
    glm::vec3 center;
    glm::vec3 size;
};

struct Cast {
    glm::vec3 origin;
    glm::vec3 direction;
};

inline const std::vector<Box>& StaticBoxes() {
    static const std::vector<Box> boxes = {
        {{0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 30.0f}},  // floor
        {{-10.5f, 1.0f, 0.0f}, {1.0f, 2.0f, 32.0f}},
        {{10.5f, 1.0f, 0.0f}, {1.0f, 2.0f, 32.0f}},
        {{0.0f, 1.0f, -15.5f}, {22.0f, 2.0f, 1.0f}},
        {{0.0f, 1.0f, 15.5f}, {22.0f, 2.0f, 1.0f}},
    };
    return boxes;
}

inline glm::vec3 HorizontalDirection(std::mt19937& rng) {
    std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
    float a = angle(rng);
    return glm::vec3(std::cos(a), 0.0f, std::sin(a));
}

// Where ball i of n starts, on a grid filling the floor.
inline glm::vec3 BallPosition(int i, int bodies) {
    int columns = static_cast<int>(std::ceil(std::sqrt(bodies * 20.0 / 30.0)));
    int rows = (bodies + columns - 1) / columns;
    float x = -9.5f + 19.0f * (static_cast<float>(i % columns) + 0.5f) / static_cast<float>(columns);
    float z = -14.5f + 29.0f * (static_cast<float>(i / columns) + 0.5f) / static_cast<float>(rows);
    return glm::vec3(x, 0.55f, z);
}

inline std::vector<Cast> MakeCasts(std::mt19937& rng, int casts) {
    std::vector<Cast> result;
    std::uniform_real_distribution<float> x(-9.7f, 9.7f);
    std::uniform_real_distribution<float> y(0.3f, 1.7f);
    std::uniform_real_distribution<float> z(-14.7f, 14.7f);
    for (int i = 0; i < casts; ++i) {
        // Drawn one by one: the order of a constructor's arguments is unspecified.
        const float ox = x(rng), oy = y(rng), oz = z(rng);
        result.push_back(Cast{glm::vec3(ox, oy, oz), HorizontalDirection(rng)});
    }
    return result;
}

}  // namespace BenchRoom
