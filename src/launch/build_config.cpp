/*
 * Gives the build settings their content field names and works out which of them apply to this
 * run. Each getter goes through Resolve, which starts from the authored variant, lets the startup
 * options replace it, and then lays a server address or key over its server. The result is cached
 * until SetBuildVariant clears it. Getters still answer without a variant, using a fixed fallback
 * or null.
 */
#include "launch/build_config.h"

#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "launch/build_variant_loader.h"
#include "launch/startup_options.h"

namespace vosk {
// Lives in the enum's own namespace, where argument-dependent lookup can find it through the
// EnumNames<Environment> parameter.
void DescribeEnum(Engine::Content::EnumNames<Environment>& names) {
    names.Add("Unknown", Environment::Unknown)
        .Add("Development", Environment::Development)
        .Add("Testing", Environment::Testing)
        .Add("Integration", Environment::Integration)
        .Add("Staging", Environment::Staging)
        .Add("Cert", Environment::Cert)
        .Add("Production", Environment::Production)
        .Add("Custom", Environment::Custom);
}
}  // namespace vosk

namespace Quor::Ads {
void DescribeEnum(Engine::Content::EnumNames<AdMode>& names) {
    names.Add("None", AdMode::None).Add("Debug", AdMode::Debug).Add("Live", AdMode::Live);
}
}  // namespace Quor::Ads

namespace Quor {

void DescribeEnum(Engine::Content::EnumNames<AppsFlyerController::AppsflyerMode>& names) {
    using Mode = AppsFlyerController::AppsflyerMode;
    names.Add("Disabled", Mode::Disabled).Add("Enabled", Mode::Enabled).Add("EnabledDebug", Mode::EnabledDebug);
}

void GameServerInfo::Describe(Engine::Content::TypeBuilder<GameServerInfo>& type) {
    type.Field("baseUrl", &GameServerInfo::baseUrl).Field("apiKey", &GameServerInfo::apiKey);
}

void BuildVariant::Describe(Engine::Content::TypeBuilder<BuildVariant>& type) {
    type.Field("serverInfo", &BuildVariant::serverInfo)
        .Field("isQelEnabled", &BuildVariant::isQelEnabled)
        .Field("voskEnvironment", &BuildVariant::voskEnvironment)
        .Field("adMode", &BuildVariant::adMode)
        .Field("appsflyerMode", &BuildVariant::appsflyerMode);
}

void BuildConfig::Describe(Engine::Content::TypeBuilder<BuildConfig>& type) {
    type.Field("buildVariant", &BuildConfig::buildVariant);
}

void BuildConfig::SetBuildVariant(std::shared_ptr<BuildVariant> variant) {
    buildVariant = std::move(variant);
    // The next read resolves again and may release the previous result, so raw pointers from
    // Variant or ServerInfo must not be kept across this call.
    resolved = false;
}

void BuildConfig::Resolve() const {
    if (resolved) return;
    // Set before the work, so a variant that fails to load is logged once and not tried again on
    // each read.
    resolved = true;
    const StartupOptions& options = CurrentStartupOptions();
    effectiveVariant = buildVariant;
    if (options.variant) {
        if (auto chosen = LoadBuildVariant(*options.variant)) effectiveVariant = std::move(chosen);
        else Engine::Log::Error("Build variant \"{0}\" not found; keeping the authored one", *options.variant);
    }
    effectiveServerInfo = effectiveVariant ? effectiveVariant->serverInfo : nullptr;
    // Without overrides the variant's own server object is handed out, not a copy.
    if (!options.serverUrl && !options.apiKey) return;
    // A key alone names no server.
    if (!effectiveServerInfo && !options.serverUrl) return;
    // A copy, so the shared asset keeps its authored values.
    std::string baseUrl = effectiveServerInfo ? effectiveServerInfo->BaseUrl() : std::string();
    std::string apiKey = effectiveServerInfo ? effectiveServerInfo->ApiKey() : std::string();
    // Each option replaces only its own half: with a key alone, the variant's address stays and
    // only the key changes.
    if (options.serverUrl) baseUrl = *options.serverUrl;
    if (options.apiKey) apiKey = *options.apiKey;
    effectiveServerInfo = std::make_shared<GameServerInfo>(std::move(baseUrl), std::move(apiKey));
}

const BuildVariant* BuildConfig::Variant() const {
    Resolve();
    return effectiveVariant.get();
}

const GameServerInfo* BuildConfig::ServerInfo() const {
    Resolve();
    return effectiveServerInfo.get();
}

bool BuildConfig::IsQelEnabled() const {
    const BuildVariant* variant = Variant();
    return variant && variant->isQelEnabled;
}

vosk::Environment BuildConfig::VoskEnvironment() const {
    const BuildVariant* variant = Variant();
    // Unknown stands for having no variant at all; a variant that leaves the field out has
    // Integration by default.
    return variant ? variant->voskEnvironment : vosk::Environment::Unknown;
}

Ads::AdMode BuildConfig::AdMode() const {
    const BuildVariant* variant = Variant();
    return variant ? variant->adMode : Ads::AdMode::None;
}

AppsFlyerController::AppsflyerMode BuildConfig::AppsflyerMode() const {
    const BuildVariant* variant = Variant();
    return variant ? variant->appsflyerMode : AppsFlyerController::AppsflyerMode::Disabled;
}

}  // namespace Quor
