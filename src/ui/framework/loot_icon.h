#pragma once
// LootIcon: one labelled item of loot in its frame, as the results screens
// show a run's loot. Every reference is optional; a missing one skips its step.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

#include <string>

namespace Engine::UI {
class Image;
class TextLabel;
}  // namespace Engine::UI

namespace Quor::UI {

class LootIcon : public Engine::Component {
public:
    // Shows text and icon (the icon at full opacity, untinted); the frame
    // changes only when a frame sprite is given.
    void Init(const std::string& text, const std::string& icon, const std::string& frame);
    // What the icon shows now; empty without the reference.
    std::string Label() const;
    std::string Icon() const;
    std::string Frame() const;

    static void Describe(Engine::Content::TypeBuilder<LootIcon>& type);

private:
    Engine::Ref<Engine::UI::TextLabel> displayText;
    Engine::Ref<Engine::UI::Image> displayFrame;
    Engine::Ref<Engine::UI::Image> displayIcon;
};

}  // namespace Quor::UI
