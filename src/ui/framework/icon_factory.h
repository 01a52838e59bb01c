#pragma once
// IconFactory: makes the small icon of any resource under a given parent.
// The template comes from the resource's own catalogue entry (its simple
// icon template), so the template decides which icon component fills it;
// a hidden reward shows the mystery-item template. One per UI root,
// reached through UiController::IconFactory.
//
// IconBase is the base of the simple icons: Init fills the icon from a
// resource and ignores, without a log, any resource of another kind.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

#include <cstdint>

namespace Engine {
class GameObject;
}

namespace Engine::UI {
class Image;
class TextLabel;
}  // namespace Engine::UI

namespace Quor::GameApi::DataObjects {
class ResourceModel;
struct MysteryResource;
}  // namespace Quor::GameApi::DataObjects

namespace Quor::UI {

class IconFactory : public Engine::Component {
public:
    // The icon of the resource as a new child of parent, initialised; nullptr
    // (nothing made) for a null model, a kind without icons or a resource
    // the registries do not know.
    Engine::GameObject* CreateSimpleIcon(const GameApi::DataObjects::ResourceModel* model, Engine::GameObject& parent);
    // The mystery-item template under parent, not initialised; nullptr for a
    // null resource or when the template is not set.
    Engine::GameObject* CreateSimpleIcon(const GameApi::DataObjects::MysteryResource* resource,
                                         Engine::GameObject& parent);

    static void Describe(Engine::Content::TypeBuilder<IconFactory>& type);

protected:
    void Awake() override;

private:
    Engine::TemplateRef mysteryItemTemplate;
};

class IconBase : public Engine::Component {
public:
    virtual void Init(const GameApi::DataObjects::ResourceModel* resource) = 0;

protected:
    Engine::Ref<Engine::UI::Image> image;
};

// A currency with its localised amount.
class SimpleCurrencyIcon : public IconBase {
public:
    void Init(const GameApi::DataObjects::ResourceModel* resource) override;
    // Rewrites the amount, as the idle rewards count up.
    void UpdateAmount(std::int64_t newAmount);
    static void Describe(Engine::Content::TypeBuilder<SimpleCurrencyIcon>& type);

private:
    Engine::Ref<Engine::UI::TextLabel> amount;
};

// An energy with its localised amount.
class SimpleEnergyIcon : public IconBase {
public:
    void Init(const GameApi::DataObjects::ResourceModel* resource) override;
    static void Describe(Engine::Content::TypeBuilder<SimpleEnergyIcon>& type);

private:
    Engine::Ref<Engine::UI::TextLabel> amount;
};

// An upgrade token (a currency) with its bare amount.
class SimpleUpgradeTokenIcon : public IconBase {
public:
    void Init(const GameApi::DataObjects::ResourceModel* resource) override;
    static void Describe(Engine::Content::TypeBuilder<SimpleUpgradeTokenIcon>& type);

private:
    Engine::Ref<Engine::UI::TextLabel> amount;
};

}  // namespace Quor::UI
