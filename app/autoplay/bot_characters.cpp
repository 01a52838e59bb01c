// The bot and the room's characters: after the fight it walks to a character
// waiting behind its line, and answers the menu the encounter opens through
// the menu's own cards and buttons, as a player's click would.

#include "autoplay_bot.h"
#include "bot_ui.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/physics/bounds.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "gameplay/gameplay_controller.h"
#include "rooms/npcs/npc_base.h"
#include "ui_run/ability_select_card.h"
#include "ui_run/angel_menu.h"
#include "ui_run/devil_menu.h"
#include "ui_run/gizmet_menu.h"
#include "ui_run/prize_wheel_section.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

namespace QuorApp::Autoplay {
namespace {

using namespace Quor::UI::NpcEncounters;

// A hero this many frames in a waiting character's line has stood in it
// since the fight; it leaves the line by this much before walking in again.
constexpr int kFramesInLine = 30;
constexpr float kLineLeaveMargin = 0.5f;

std::string CardName(Engine::Component& menu, std::string_view name) {
    Engine::Transform* at = menu.GetTransform().Find(name);
    auto* card = at ? at->GetGameObject().GetComponent<Quor::UI::AbilitySelectCard>() : nullptr;
    return card ? card->AbilityName() : std::string();
}

}  // namespace

bool AutoplayBot::AnswerNpcMenu() {
    if (auto* angel = Engine::FindObjectOfType<AngelMenu>()) {
        if (answeredNpcMenu.Get() == angel || angel->Closing()) return true;
        // Copied this frame: its cards are filled when it starts.
        if (angel->OfferedAbility() == Quor::Combat::CombatAbilityType::None) return true;
        Quor::UI::AbilitySelectCard* card = angel->AbilityOption();
        if (!card) {
            Fail("the angel's menu has no ability card");
            return true;
        }
        answeredNpcMenu = angel;
        // Before the click: taking the card closes the menu and its cards with it.
        trace.push_back(fmt::format("room {0}: angel card taken: {1}", room, card->AbilityName()));
        card->PointerClick();
        if (!angel->BlessingGranted()) Fail("the angel's ability card did not take");
        return true;
    }
    if (auto* devil = Engine::FindObjectOfType<DevilMenu>()) {
        if (answeredNpcMenu.Get() == devil || devil->Closing()) return true;
        if (devil->OfferedAbilityType() == Quor::Combat::CombatAbilityType::None) return true;
        const bool accept = script.devilAnswer == DevilAnswer::Accept;
        Engine::UI::Button* button = ButtonBelow(*devil, accept ? "AcceptButton" : "RefuseButton");
        if (!button || !button->Clickable()) return true;
        const std::string offered = CardName(*devil, "OfferedAbility");
        if (!button->Click()) return true;
        answeredNpcMenu = devil;
        trace.push_back(accept ? fmt::format("room {0}: devil accepted: {1}", room, offered)
                               : fmt::format("room {0}: devil refused", room));
        return true;
    }
    if (auto* wheel = Engine::FindObjectOfType<GizmetMenu>()) {
        if (answeredNpcMenu.Get() != wheel && !wheel->Sections().empty()) {
            Engine::UI::Button* button = ButtonBelow(*wheel, "SpinButton");
            if (!button || !button->Clickable()) return true;
            if (button->Click()) {
                answeredNpcMenu = wheel;
                trace.push_back(fmt::format("room {0}: wheel spun", room));
            }
        }
        TraceWheelPrize(*wheel);
        return true;  // it closes itself after the win
    }
    return false;
}

void AutoplayBot::TraceWheelPrize(GizmetMenu& wheel) {
    if (!wheel.Won() || tracedWheelPrize.Get() == &wheel) return;
    tracedWheelPrize = &wheel;
    // What the menu announces; the outcome's name when it shows no text.
    Engine::Transform* at = wheel.GetTransform().Find("WinText");
    auto* label = at ? at->GetGameObject().GetComponent<Engine::UI::TextLabel>() : nullptr;
    std::string prize = label ? label->Text() : std::string();
    if (prize.empty()) {
        const auto& sections = wheel.Sections();
        const int index = wheel.TargetIndex();
        const PrizeWheelSection* section =
            index >= 0 && index < static_cast<int>(sections.size()) ? sections[index].Get() : nullptr;
        prize = section ? fmt::format("outcome {0}", static_cast<int>(section->WheelOutcome())) : "unknown";
    }
    trace.push_back(fmt::format("room {0}: wheel prize: {1}", room, prize));
}

bool AutoplayBot::WalkToWaitingCharacter(glm::vec3 at) {
    std::vector<Quor::LevelPieces::NpcBase*> npcs;
    Engine::World::Get().FindObjectsOfType(npcs);
    // The nearest line first: the hero meets the characters one at a time.
    Quor::LevelPieces::NpcBase* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Quor::LevelPieces::NpcBase* npc : npcs) {
        Engine::BoxCollider* line = npc->TriggerBox();
        if (!npc->IsReady() || !line || !line->Enabled()) continue;
        const float distance = std::abs(npc->GetTransform().Position().z - at.z);
        if (distance < best) {
            best = distance;
            nearest = npc;
        }
    }
    if (!nearest) return false;
    // The line meets only a hero that walks in after the fight: one that
    // stood in it already when the fight ended steps out and in again.
    Engine::Bounds line = nearest->TriggerBox()->Bounds();
    const glm::vec3 level{at.x, line.center.y, at.z};
    if (line.Contains(level)) {
        if (++framesInLine > kFramesInLine) leavingLine = true;
    } else {
        framesInLine = 0;
    }
    line.extents += glm::vec3(kLineLeaveMargin);
    if (leavingLine && !line.Contains(level)) leavingLine = false;
    if (leavingLine) {
        Steer(glm::vec3(0.0f, 0.0f, at.z > line.center.z ? 1.0f : -1.0f));
        return true;
    }
    WalkToward(nearest->GetTransform().Position());
    return true;
}

}  // namespace QuorApp::Autoplay
