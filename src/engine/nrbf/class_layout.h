#pragma once
// The metadata of a class record: name, library, member names and declared
// member types. Objects of one class share one layout.

#include "engine/nrbf/types.h"

#include <string>
#include <vector>

namespace Engine::Nrbf {

struct ClassLayout {
    std::string name;
    std::string library;  // empty: a system class of the core library
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;  // parallel to memberNames
    // False for records written without member types; every member then
    // counts as declared Object.
    bool hasMemberTypes = true;

    // True for a class of the core library (no library named).
    bool IsSystemClass() const { return library.empty(); }
    bool operator==(const ClassLayout&) const = default;
};

}  // namespace Engine::Nrbf
