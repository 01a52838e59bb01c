#pragma once
// The bot's reach into menus: the buttons it clicks as a player would.

#include <string_view>

namespace Engine {
class Component;
}
namespace Engine::UI {
class Button;
}

namespace QuorApp::Autoplay {

// The button on the object at path below root ("" for root itself), or nullptr.
Engine::UI::Button* ButtonBelow(Engine::Component& root, std::string_view path);

}  // namespace QuorApp::Autoplay
