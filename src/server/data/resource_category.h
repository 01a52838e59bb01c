#pragma once

namespace Quor::GameApi::DataObjects {

// The kind of a catalogue resource; written as an integer.
enum class ResourceCategory : int {
    Undefined = 0,
    Currency = 1,
    Weapon = 2,
    Equipment = 3,
    Launcher = 4,
    Energy = 5,
    Ultimate = 6,
};

}  // namespace Quor::GameApi::DataObjects
