#pragma once
// Thrown by a handler to refuse a request; the router turns it into an
// envelope with this code and rolls back every change of the request.

#include "devserver/result_code.h"

#include <stdexcept>
#include <string>

namespace Quor::DevServer {

class ApiError : public std::runtime_error {
public:
    ApiError(ResultCode code, const std::string& message) : std::runtime_error(message), code(code) {}
    ResultCode Code() const { return code; }

private:
    ResultCode code;
};

}  // namespace Quor::DevServer
