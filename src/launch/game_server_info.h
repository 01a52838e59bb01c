#pragma once
// GameServerInfo: the game server a build talks to. Authored per build in
// content; the API key is a setting of the asset, never part of the program.

#include "engine/content/content_fwd.h"
#include "engine/content/data_asset.h"

#include <string>

namespace Quor {

class GameServerInfo : public Engine::DataAsset {
public:
    GameServerInfo() = default;
    GameServerInfo(std::string baseUrl, std::string apiKey) : baseUrl(std::move(baseUrl)), apiKey(std::move(apiKey)) {}

    const std::string& BaseUrl() const { return baseUrl; }
    const std::string& ApiKey() const { return apiKey; }

    static void Describe(Engine::Content::TypeBuilder<GameServerInfo>& type);

private:
    std::string baseUrl;
    std::string apiKey;
};

}  // namespace Quor
