#pragma once
// AttributionKit: the install-attribution client the game talks to. This
// build has no attribution service on the desktop, so the kit is a local
// stand-in: it keeps what it is told and the events it is asked to send, and
// logs each sent event's name (never its identity values).

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Quor {

class AttributionKit {
public:
    using Parameters = std::map<std::string, std::string>;
    using SentEvent = std::pair<std::string, Parameters>;

    // The process's kit.
    static AttributionKit& Get();

    void Initialize(std::string devKey, std::string appId, bool listensToConversionData);
    void SetIsDebug(bool on) { debug = on; }
    void Start();
    void Stop();
    // Sends one event; a stopped kit drops it (and says so in the log).
    void SendEvent(const std::string& name, const Parameters& parameters);
    void SetCurrencyCode(std::string code) { currencyCode = std::move(code); }
    void UpdateUninstallToken(std::string token) { uninstallToken = std::move(token); }

    bool IsInitialized() const { return initialized; }
    bool IsStarted() const { return started; }
    bool IsDebug() const { return debug; }
    bool ListensToConversionData() const { return conversionListener; }
    const std::string& AppId() const { return appId; }
    const std::string& CurrencyCode() const { return currencyCode; }
    const std::string& UninstallToken() const { return uninstallToken; }
    const std::vector<SentEvent>& SentEvents() const { return sent; }

    // Forgets everything (Runtime::Reset calls it).
    void Reset() { *this = AttributionKit(); }

private:
    bool initialized = false;
    bool started = false;
    bool debug = false;
    bool conversionListener = false;
    std::string devKey;
    std::string appId;
    std::string currencyCode;
    std::string uninstallToken;
    std::vector<SentEvent> sent;
};

}  // namespace Quor
