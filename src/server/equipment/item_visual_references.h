#pragma once
// The authored look of an item or currency. Sprites, templates and sounds are
// content references (paths), resolved by the content system.

#include <string>

namespace Quor::Registries {

using SpriteRef = std::string;
using TemplateRef = std::string;
using SfxRef = std::string;  // the clip name of the sound's description

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
};

struct ItemVisualReferences {
    SpriteRef icon;
    SpriteRef miniIcon;
    TemplateRef lootPrefab;
    SfxRef lootDropSfx;
    Color color;
    TemplateRef simpleIconPrefab;
};

}  // namespace Quor::Registries
