#pragma once
// LootIcon: one item of loot on a results screen: its label, shown in the
// authored label (if any), and its icon's name (the icons are registry names,
// not textures, so the authored image keeps its own look).

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

#include <string>

namespace Engine::UI {
class TextLabel;
}  // namespace Engine::UI

namespace Quor::UI {

class LootIcon : public Engine::Component {
public:
    void SetLabel(std::string value);
    void SetIcon(std::string value) { icon = std::move(value); }
    const std::string& Label() const { return label; }
    const std::string& Icon() const { return icon; }

    static void Describe(Engine::Content::TypeBuilder<LootIcon>& type);

protected:
    void Awake() override;

private:
    std::string label;
    std::string icon;
    Engine::Ref<Engine::UI::TextLabel> labelText;
};

}  // namespace Quor::UI
