#pragma once
// The version of the game server API this client speaks; sent with every request.

#include <string>

namespace Quor::GameApi {

struct ApiVersion {
    static constexpr int Major = 2;
    static constexpr int Minor = 0;
    static constexpr int Patch = 0;
    inline static const std::string String =
        std::to_string(Major) + "." + std::to_string(Minor) + "." + std::to_string(Patch);
};

}  // namespace Quor::GameApi
