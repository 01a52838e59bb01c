#pragma once
// Turning one direction towards another at a bounded rate, as fighters and
// launchers aim: `from` turned towards `to` by at most maxRadians (a negative
// bound turns nothing), keeping the length of `from`. Opposite directions
// turn about the vertical; a zero vector on either side leaves `from` as it is.

#include <glm/vec3.hpp>

namespace Quor::Utils {

glm::vec3 RotateTowards(glm::vec3 from, glm::vec3 to, float maxRadians);

}  // namespace Quor::Utils
