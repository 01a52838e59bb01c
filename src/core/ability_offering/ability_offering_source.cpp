/*
 * Holds one shared pointer to the offering source, null until Install sets it and not owned here.
 */
#include "core/ability_offering/ability_offering_source.h"

namespace Quor {

namespace {
const IAbilityOfferingSource* installed = nullptr;
}

const IAbilityOfferingSource* IAbilityOfferingSource::Installed() { return installed; }
void IAbilityOfferingSource::Install(const IAbilityOfferingSource* source) { installed = source; }

}  // namespace Quor
