#pragma once
// Requests refused at the transport, before any handler sees them: the
// envelope the client reads for each HTTP status, and which of them close
// the connection because the request was not read to its end.

#include "devserver/result_code.h"

#include <httplib.h>

#include <cstddef>

namespace Quor::DevServer {

struct TransportRefusal {
    ResultCode code;
    const char* message;
    bool closesConnection;
};

TransportRefusal RefusalFor(int httpStatus);

// The status that refuses a request's body before a byte of it is read: 411
// when its length is not given as a Content-Length (chunked or none at all),
// 413 above maxBodyBytes, 400 for a length that is no number; 0 to read it.
int BodyLengthRefusal(const httplib::Request& request, std::size_t maxBodyBytes);

}  // namespace Quor::DevServer
