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

// An argument that must not be none was none.
class ArgumentNullError : public ArgumentError {
public:
    explicit ArgumentNullError(std::string paramName) : ArgumentError("Value cannot be null.", std::move(paramName)) {}
};

// An argument outside the range the operation accepts.
class ArgumentOutOfRangeError : public ArgumentError {
public:
    ArgumentOutOfRangeError(std::string paramName, const std::string& message)
        : ArgumentError(message, std::move(paramName)) {}
};

}  // namespace Quor
