#pragma once
// MaterialPropertyBlock: per-renderer shader values (floats and colours) that
// override the shared material's for one renderer only, so one enemy can glow
// or fade without copying its material. Properties are named by ids from
// PropertyToId; the same name always gives the same id in a process.

#include <glm/vec4.hpp>

#include <cstddef>
#include <string_view>
#include <vector>

namespace Engine {

class MaterialPropertyBlock {
public:
    // The id of a shader property name, stable for the process.
    static int PropertyToId(std::string_view name);

    void SetFloat(int id, float value);
    void SetColor(int id, glm::vec4 value);
    // The value set under id, or fallback when none is.
    float GetFloat(int id, float fallback = 0.0f) const;
    glm::vec4 GetColor(int id, glm::vec4 fallback = glm::vec4(0.0f)) const;
    bool HasFloat(int id) const;
    bool HasColor(int id) const;

    void Clear();
    bool IsEmpty() const { return floats.empty() && colors.empty(); }

private:
    template <class T>
    struct Entry {
        int id;
        T value;
    };
    // A handful of properties per renderer: a flat list beats a map.
    std::vector<Entry<float>> floats;
    std::vector<Entry<glm::vec4>> colors;
};

}  // namespace Engine
