#pragma once
// The side of the attacker lives with the combat model, below the weapons.
#include "combat/damage_source.h"
