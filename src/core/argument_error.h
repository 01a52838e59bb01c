#pragma once
// A programming error: an argument outside what the operation handles.

#include <stdexcept>
#include <string>

namespace Quor {

class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(const std::string& message, std::string paramName)
        : std::invalid_argument(message + " (Parameter '" + paramName + "')"), paramName(std::move(paramName)) {}

    const std::string& ParamName() const { return paramName; }

private:
    std::string paramName;
};

}  // namespace Quor
