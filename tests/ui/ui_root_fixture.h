/*
 * Gives tests a live UI root made from the shipped template, together with popups whose closing
 * can be observed. SetUp resets the engine, applies a screen size if one was set, registers the
 * core content and instantiates the root. OpenPopup then creates a NamedPopup and registers it
 * with the controller, and each Close adds its name to the fixture's closed list, which so keeps
 * the order of closing.
 */
#pragma once
// A UI root made from the real template, and a popup that records its closing.

#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/engine_fixture.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/window/screen.h"
#include "launch/core_content.h"
#include "ui/framework/i_popup.h"
#include "ui/framework/ui_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quor::UI::Testing {

class NamedPopup : public Engine::Component, public IPopup {
public:
    std::string name;
    // Must be set before Close is called, which uses it without a check. OpenPopup points it at
    // the fixture's list.
    std::vector<std::string>* closed = nullptr;
    void Close() override {
        closed->push_back(name);
        UiController::Instance()->ClosePopup(*this);
    }
    void Destroy() override { Engine::Destroy(GetGameObject()); }
    Engine::Component& PopupComponent() override { return *this; }
};

class UiRootFixture : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // After the reset, which brings back the headless screen.
        if (screenWidth > 0) Engine::Screen::Set(screenWidth, screenHeight, 0.0f);
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
        RegisterCoreContent(Engine::Content::Registry::Get());
        ui = Engine::Instantiate(Engine::Content::LoadTemplate("templates/ui/ui_root"))->GetComponent<UiController>();
        ASSERT_NE(ui, nullptr);
    }
    NamedPopup& OpenPopup(std::string name) {
        // Parented to the root itself, so these popups take up no popup layer. The name is copied
        // here and moved into the popup only afterwards.
        Engine::GameObject& object = Engine::GameObject::Create(name, &ui->GetTransform());
        NamedPopup& popup = object.AddComponent<NamedPopup>();
        popup.name = std::move(name);
        popup.closed = &closed;
        ui->RegisterPopup(popup);
        return popup;
    }

    int screenWidth = 0;  // the headless screen unless set before SetUp
    int screenHeight = 0;
    UiController* ui = nullptr;
    std::vector<std::string> closed;
};

}  // namespace Quor::UI::Testing
