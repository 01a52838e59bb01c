#pragma once
// Plain data of the navigation service: agent types, the triangles a surface
// is baked from, and paths.

#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Engine::Content {
template <class T>
class TypeBuilder;
}

namespace Engine::Nav {

// Area ids 0..30 of baked geometry. kNotWalkableArea never becomes surface;
// every other id is walkable and selected by bit (1 << id) of an area mask.
inline constexpr int kWalkableArea = 0;
inline constexpr int kNotWalkableArea = 1;
inline constexpr int kMaxArea = 30;
inline constexpr std::uint32_t kAllAreas = 0xFFFFFFFFu;

// The size and reach of one kind of walker; one surface is baked per type.
struct AgentType {
    std::string name;
    int id = 0;
    float radius = 0.5f;
    float height = 2.0f;
    float climb = 0.4f;          // highest step walked up
    float slopeDegrees = 45.0f;  // steepest walkable incline
    static void Describe(Content::TypeBuilder<AgentType>& type);
};

// World-space triangles with one area id each, and the boxes whose volume
// is carved out of the surface (the not-walkable colliders: a pit sunk into
// a walkable floor still blocks).
struct NavGeometry {
    std::vector<glm::vec3> vertices;
    std::vector<int> indices;  // three per triangle
    std::vector<int> areas;    // one per triangle
    struct Box {
        glm::vec3 min{0.0f};
        glm::vec3 max{0.0f};
    };
    std::vector<Box> carved;
    void AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, int area);
};

enum class PathStatus {
    Complete,  // reaches the goal
    Partial,   // ends at the reachable point nearest the goal
    Invalid,   // no path: the start or goal is off the surface
};

struct NavPath {
    std::vector<glm::vec3> corners;  // from the start to the end, both included
    PathStatus status = PathStatus::Invalid;
    void Clear() {
        corners.clear();
        status = PathStatus::Invalid;
    }
};

}  // namespace Engine::Nav
