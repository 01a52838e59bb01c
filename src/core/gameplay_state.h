#pragma once
// The gameplay states live in core/gameplay/.
#include "core/gameplay/gameplay_state.h"
