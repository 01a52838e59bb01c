#pragma once
// A string object of a graph (it has an identity, so several members may
// refer to the same one).

#include "engine/nrbf/object.h"

#include <string>

namespace Engine::Nrbf {

class StringObject final : public Object {
public:
    explicit StringObject(std::string value) : Object(Kind::String), text(std::move(value)) {}
    // The text as stored (UTF-8).
    const std::string& Text() const { return text; }

private:
    std::string text;
};

}  // namespace Engine::Nrbf
