#pragma once
// The UI framework's content types: the UI root, its loading screen, the
// popups and overlays the root opens.

namespace Engine::Content {
class Registry;
}

namespace Quor::UI {

void RegisterUiFrameworkContent(Engine::Content::Registry& registry);

}  // namespace Quor::UI
