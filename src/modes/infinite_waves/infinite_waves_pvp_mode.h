#pragma once
// InfiniteWavesPvpMode: the infinite-waves match against simulated opponents.
// For now it carries only its static wave notifications, declared below the
// curses (gameplay/infinite_wave_events.h) so the curse controller can follow
// them; the mode's rooms, waves and scoreboard come with it.

#include "gameplay/infinite_wave_events.h"

namespace Quor {

class InfiniteWavesPvpMode : public InfiniteWaveEvents {};

}  // namespace Quor
