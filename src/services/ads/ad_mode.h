#pragma once
// How rewarded adverts run in this build.

namespace Quor::Ads {

enum class AdMode : int { None = 0, Debug = 1, Live = 2 };

}  // namespace Quor::Ads
