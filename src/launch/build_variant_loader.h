#pragma once
// Loads a build variant by name from the content file "build/" + name.

#include <memory>
#include <string_view>

namespace Quor {

class BuildVariant;

// Nothing (logged) for a name that is not a plain file name (letters, digits,
// '-' and '_'), a missing file or a file that is not a build variant.
std::shared_ptr<BuildVariant> LoadBuildVariant(std::string_view name);

}  // namespace Quor
