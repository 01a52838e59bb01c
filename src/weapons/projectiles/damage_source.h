#pragma once
// The side of the attacker lives with the combat model, below the weapons.
#include "hero/damage_source.h"
