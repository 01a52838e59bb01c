/*
 * Keeps a request's body as a list of pairs and turns it into JSON when the request is sent.
 * Lookups scan the list from the front, and adding relies on them to keep keys unique. Writing
 * visits each stored variant and assigns the matching JSON value to its key.
 */
#include "server/api/parameters.h"

#include "engine/json/json.h"
#include "engine/object/programming_error.h"

#include <algorithm>

namespace Quor::GameApi {

Parameters::Parameters(std::initializer_list<Pair> initial) {
    for (const auto& [key, value] : initial) {
        // clang 14 cannot capture a structured binding, so the lambda gets a plain copy.
        const std::string wanted = key;
        auto it = std::find_if(pairs.begin(), pairs.end(), [&](const Pair& p) { return p.first == wanted; });
        // A repeated key keeps its first position but takes the later value: a=1, b=2, a=3 becomes
        // a=3, b=2.
        if (it != pairs.end()) it->second = value;
        else pairs.emplace_back(key, value);
    }
}

void Parameters::Add(std::string key, Value value) {
    // A key stored with a null value counts as present too, because GetValue() returns a pointer
    // to the stored variant.
    if (GetValue(key)) throw Engine::ProgrammingError("Parameter key already added: " + key);
    pairs.emplace_back(std::move(key), std::move(value));
}

// Copies the record, so later changes by the caller do not reach the body; copies of the bag share
// that one constant object.
void Parameters::AddRecord(std::string key, const Engine::Json::Value& record) {
    Add(std::move(key), Value(std::make_shared<const Engine::Json::Value>(record)));
}

// The pointer leads into the vector, so a later Add() may invalidate it.
const Parameters::Value* Parameters::GetValue(std::string_view key) const {
    for (const auto& [k, v] : pairs)
        if (k == key) return &v;
    return nullptr;
}

bool Parameters::TryGetValue(std::string_view key, Value& out) const {
    const Value* value = GetValue(key);
    if (!value) return false;
    out = *value;
    return true;
}

namespace {
struct ValueWriter {
    Engine::Json::Value& out;
    void operator()(std::monostate) const { out = nullptr; }
    void operator()(const Parameters::Record& record) const {
        if (record) out = *record;
        else out = nullptr;
    }
    template <class T>
    void operator()(const T& value) const {
        out = value;
    }
};
}  // namespace

void Parameters::ParameterWriter::Write(Engine::Json::Value& out, const Parameters& parameters) {
    // Starting from an object makes an empty bag come out as {} and discards whatever out held
    // before.
    out = Engine::Json::Value::object();
    for (const auto& [key, value] : parameters) {
        Engine::Json::Value& slot = out[key];
        std::visit(ValueWriter{slot}, value);
    }
}

std::string Parameters::ParameterWriter::Write(const Parameters& parameters) {
    Engine::Json::Value object;
    Write(object, parameters);
    return Engine::Json::Write(object);
}

void to_json(Engine::Json::Value& out, const Parameters& parameters) { Parameters::ParameterWriter::Write(out, parameters); }

}  // namespace Quor::GameApi
