#pragma once
// The one exception for programming errors: a call the caller should never
// have made (an empty reference dereferenced, a name registered twice, an
// unhandled enum value, a request changed after it was sent). Data errors,
// such as a malformed file, have their own types.

#include <stdexcept>
#include <string>

namespace Engine {

class ProgrammingError : public std::logic_error {
public:
    // The message is kept exactly as given (callers and tests read it).
    explicit ProgrammingError(const std::string& message) : std::logic_error(message) {}
    explicit ProgrammingError(const char* message) : std::logic_error(message) {}
};

}  // namespace Engine
