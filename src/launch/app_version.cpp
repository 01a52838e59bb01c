/*
 * Returns QUOR_APP_VERSION as set by the build, else the fallback.
 */
#include "launch/app_version.h"

#ifndef QUOR_APP_VERSION
#define QUOR_APP_VERSION "0.1.0"
#endif

namespace Quor {

std::string_view ApplicationVersion() { return QUOR_APP_VERSION; }

}  // namespace Quor
