#pragma once
// The gameplay controller lives in core/gameplay/; this name stays for the
// start-up code that includes it.
#include "core/gameplay/gameplay_controller.h"
