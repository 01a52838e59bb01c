#pragma once
// Hands the gameplay flow the factory that makes an AbilitySelector for each
// hero (idempotent).

namespace Quor {

void RegisterAbilityOfferingContent();

}  // namespace Quor
