#pragma once
// The body of a request: an insertion-ordered bag of keys and values,
// written as one JSON object with the keys in the order they were added.

#include "engine/json/guid.h"
#include "engine/json/json_fwd.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Quor::GameApi {

class Parameters {
public:
    // A record (such as a run's progress) already turned into its JSON object.
    using Record = std::shared_ptr<const Engine::Json::Value>;
    using Value = std::variant<std::monostate, std::int32_t, std::int64_t, bool, double, Engine::Guid, std::string,
                               std::vector<std::int64_t>, Record>;
    using Pair = std::pair<std::string, Value>;

    Parameters() = default;
    // Filled in array order; a key given twice keeps the later value.
    Parameters(std::initializer_list<Pair> pairs);

    // A new empty bag on every call.
    static Parameters Empty() { return Parameters(); }

    // Appends a pair; a key already present is a programming error (throws).
    void Add(std::string key, Value value);
    template <class E>
        requires std::is_enum_v<E>
    void Add(std::string key, E value) {
        Add(std::move(key), Value(static_cast<std::int32_t>(value)));
    }
    void AddRecord(std::string key, const Engine::Json::Value& record);

    // The stored value, or nullptr when the key is absent.
    const Value* GetValue(std::string_view key) const;
    // The stored value when present and of type T, otherwise nullptr.
    template <class T>
    const T* GetValue(std::string_view key) const {
        const Value* value = GetValue(key);
        return value ? std::get_if<T>(value) : nullptr;
    }
    bool TryGetValue(std::string_view key, Value& out) const;
    template <class T>
    bool TryGetValue(std::string_view key, T& out) const {
        const T* value = GetValue<T>(key);
        if (!value) return false;
        out = *value;
        return true;
    }

    auto begin() const { return pairs.begin(); }
    auto end() const { return pairs.end(); }
    std::size_t Count() const { return pairs.size(); }

    // Writes a bag; there is no reader (bodies are never read back).
    struct ParameterWriter {
        static constexpr bool CanRead = false;
        static constexpr bool CanWrite = true;
        static void Write(Engine::Json::Value& out, const Parameters& parameters);
        static std::string Write(const Parameters& parameters);
    };

private:
    std::vector<Pair> pairs;
};

void to_json(Engine::Json::Value& out, const Parameters& parameters);

}  // namespace Quor::GameApi
