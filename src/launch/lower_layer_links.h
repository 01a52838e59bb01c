#pragma once
// The application controller's side of the interfaces that the layers below
// it declare for what they need of it: each is answered by the running
// GameController, or as "no game" while none exists. RegisterCoreContent
// installs them; installing twice changes nothing.

namespace Quor {

void LinkLowerLayersToGameController();

}  // namespace Quor
