#pragma once
// LootIcon: one item of loot on a results screen: its label and its icon
// sprite (names only; the toolkit draws them).

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

#include <string>

namespace Quor::UI {

class LootIcon : public Engine::Component {
public:
    void SetLabel(std::string value) { label = std::move(value); }
    void SetIcon(std::string value) { icon = std::move(value); }
    const std::string& Label() const { return label; }
    const std::string& Icon() const { return icon; }

    static void Describe(Engine::Content::TypeBuilder<LootIcon>& type);

private:
    std::string label;
    std::string icon;
};

}  // namespace Quor::UI
