#pragma once
// Where a camera shake is: None between shakes; Start on the first report of
// a shake, Sustained on the later ones, End on its last (a zero offset).

namespace Quor {

enum class ShakeState { None = 0, Start = 1, Sustained = 2, End = 3 };

}  // namespace Quor
