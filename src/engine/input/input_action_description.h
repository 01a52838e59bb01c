#pragma once
// InputActionDescription: the authored description of an input-action asset
// (a data asset under content/): named maps, each with its actions and its
// bindings. A binding names its action and either a control path
// ("<Keyboard>/w"), or a composite ("2DVector(normalize=false)",
// isComposite) whose parts follow it (isPartOfComposite, name = the part).
// Interactions ("Press(behavior=1)", "Tap(duration=0.2)", "MultiTap") and
// processors ("StickDeadzone(min=0.001,max=0.7)") are comma-separated lists.

#include "engine/content/data_asset.h"

#include <string>
#include <vector>

namespace Engine::Input {

enum class InputActionType { Value, Button, PassThrough };

struct InputActionRecord {
    std::string name;
    InputActionType type = InputActionType::Value;
    std::string expectedControlType;
    std::string interactions;
    std::string processors;

    static void Describe(Content::TypeBuilder<InputActionRecord>& type);
};

struct InputBindingRecord {
    std::string name;
    std::string action;
    std::string path;
    std::string interactions;
    std::string processors;
    std::string groups;
    bool isComposite = false;
    bool isPartOfComposite = false;

    static void Describe(Content::TypeBuilder<InputBindingRecord>& type);
};

struct InputActionMapRecord {
    std::string name;
    std::vector<InputActionRecord> actions;
    std::vector<InputBindingRecord> bindings;

    static void Describe(Content::TypeBuilder<InputActionMapRecord>& type);
};

struct InputControlSchemeRecord {
    std::string name;
    std::string bindingGroup;

    static void Describe(Content::TypeBuilder<InputControlSchemeRecord>& type);
};

class InputActionDescription : public DataAsset {
public:
    std::string name;
    std::vector<InputActionMapRecord> maps;
    std::vector<InputControlSchemeRecord> controlSchemes;

    static void Describe(Content::TypeBuilder<InputActionDescription>& type);
};

}  // namespace Engine::Input

namespace Engine::Content {
class Registry;
}

namespace Engine::Input {
// Makes InputActionDescription known to content by name.
void RegisterInputContent(Content::Registry& registry);
}  // namespace Engine::Input
