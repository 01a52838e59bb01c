#pragma once
// BuildConfig: sits on the game controller's object and names the build
// variant in force. The command line may choose another variant and replace
// its server address and API key for one run (StartupOptions); the values
// read here already include those choices.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "launch/build_variant.h"

#include <memory>

namespace Quor {

class BuildConfig : public Engine::Component {
public:
    // The game server of this build, or nullptr when the build has none.
    const GameServerInfo* ServerInfo() const;
    bool IsQelEnabled() const;
    vosk::Environment VoskEnvironment() const;
    Ads::AdMode AdMode() const;
    AppsFlyerController::AppsflyerMode AppsflyerMode() const;

    // The variant in force (the authored one, or the one the command line chose).
    const BuildVariant* Variant() const;
    void SetBuildVariant(std::shared_ptr<BuildVariant> variant);

    static void Describe(Engine::Content::TypeBuilder<BuildConfig>& type);

private:
    // Applies the startup options once, on first read: the components of an
    // object wake in authored order, so the game controller may read first.
    void Resolve() const;

    std::shared_ptr<BuildVariant> buildVariant;
    mutable bool resolved = false;
    mutable std::shared_ptr<BuildVariant> effectiveVariant;
    mutable std::shared_ptr<GameServerInfo> effectiveServerInfo;
};

}  // namespace Quor
