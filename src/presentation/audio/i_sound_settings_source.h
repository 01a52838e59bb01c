#pragma once
// ISoundSettingsSource: where the sound manager finds the settings store of
// the running game when it was given none (UseLocalConfig). The store belongs
// to the application controller, which sits above the sound service, so the
// controller's side implements this and hands it over when its content
// registers.

namespace Quor {
class LocalConfig;
}

namespace Quor::Audio {

class ISoundSettingsSource {
public:
    virtual ~ISoundSettingsSource() = default;
    // The store in use now, or nullptr when the game has none (headless scenes).
    virtual LocalConfig* CurrentSettings() = 0;
};

}  // namespace Quor::Audio
