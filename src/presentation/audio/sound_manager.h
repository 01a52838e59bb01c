#pragma once
// SoundManager: the one audio service of the process, a persistent singleton
// on the "MBSingletons" object. So far it sets up its source holders and
// stops serving when the application quits; playback, music and volumes
// build on this.

#include "core/mb_singleton.h"

namespace Quor::Audio {

class SoundManager : public Utils::MbSingleton<SoundManager> {
public:
    bool IsQuitting() const { return isQuitting; }

protected:
    void Init() override;
    void OnApplicationQuit() override;

private:
    bool isQuitting = false;
};

}  // namespace Quor::Audio
