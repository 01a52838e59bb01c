/*
 * Carries the player from the menu into a chapter run through a chain of callbacks: state change,
 * start request, scene load, then the run itself. A resumed run skips the start request and joins
 * the chain at the scene load. Steps that finish later hold a PartRef instead of this and test it
 * first, because the entry can be gone by then. The selected chapter and the request queue are the
 * state these steps share.
 */
#include "launch/mode_entry.h"

#include "engine/log/log.h"
#include "engine/object/component.h"
#include "engine/routine/routine.h"
#include "launch/component_part.h"
#include "presentation/localization/localizer.h"
#include "server/api/methods/chapter_mode_api.h"
#include "server/api/pending_request.h"
#include "server/equipment/i_equippable.h"
#include "server/gear/player_weapon_item.h"
#include "server/inventory/inventory.h"
#include "server/registries/entity_list_assets.h"
#include "ui/framework/popup_button_config.h"
#include "ui/framework/ui_controller.h"

#include <utility>

namespace Quor {

using GameApi::ErrorHandlerResult;
using GameApi::ResponseCode;
using GameApi::Methods::ChapterModeApi;
using ChapterState = GameApi::DataObjects::Chapters::ChapterProgress::ChapterState;
using Equipment::GearSlotType;

namespace {

// Only State is set; the other fields keep their defaults, so an abandoned run reports no progress
// of its own.
GameApi::DataObjects::Chapters::ChapterProgress AbandonedProgress() {
    GameApi::DataObjects::Chapters::ChapterProgress progress;
    progress.State = ChapterState::Abandoned;
    return progress;
}

// The routines wait in a member coroutine each; none is started from a
// capturing lambda.
Engine::Routine WaitThen(std::function<bool()> condition, std::function<void()> then) {
    // Both functions are by-value parameters, so the coroutine frame keeps them alive during the
    // wait. As references they would dangle once the caller's temporaries were destroyed.
    Engine::Until wait{std::move(condition)};
    co_await wait;
    then();
}

}  // namespace

ModeEntry::ModeEntry(Engine::Component& owner, Hooks hooks, LevelSide levelSide)
    : owner(owner), hooks(std::move(hooks)), level(std::move(levelSide)) {}

void ModeEntry::EnterMode(ModeType target) {
    const GameState state = hooks.currentState();
    // Launching is accepted too, because a first play goes into its chapter without passing
    // through the menu.
    if (state != GameState::InMenu && state != GameState::Launching) {
        Engine::Log::Warning("Modes may only be entered from the main menu");
        return;
    }
    if (target != ModeType::Chapters) {
        // The infinite-waves mode and its match assets are not part of this game yet.
        Engine::Log::Error("Unsupported mode: {0}", ModeTypeName(target));
        return;
    }
    PartRef<ModeEntry> self(owner, *this);
    // The start is sent from the callback and not right after this call, so the scene load cannot
    // overtake the state change.
    hooks.changeGameState(GameState::InLevel, [self] {
        if (ModeEntry* entry = self.Get()) entry->StartChapterMode();
    });
}

void ModeEntry::SetSelectedChapter(ChapterPtr chapter) {
    // Stricter than EnterMode, which also accepts Launching; a selection during the launch goes
    // through SelectFirstChapter.
    if (hooks.currentState() != GameState::InMenu) {
        Engine::Log::Warning("A new chapter may only be selected while in the main menu.");
        return;
    }
    selectedChapter = std::move(chapter);
}

std::vector<std::int64_t> ModeEntry::StartWeapons(const Inventory& inventory) {
    std::vector<std::int64_t> weapons;
    for (GearSlotType slot : {GearSlotType::PrimaryWeapon, GearSlotType::SecondaryWeapon}) {
        // The cast gives null for an empty slot and also for an item that is not a
        // PlayerWeaponItem, and both are skipped. Positions therefore do not identify slots: with
        // only a secondary weapon of id 7 equipped, the result is {7}.
        auto weapon = std::dynamic_pointer_cast<Weapons::PlayerWeaponItem>(inventory.GetEquippedGear(slot));
        if (weapon) weapons.push_back(weapon->Id());
    }
    return weapons;
}

// The launcher and the ultimate travel as gear, not as weapons. Gaps close up here too: a helmet
// 11 and boots 15 alone give {11, 15}.
std::vector<std::int64_t> ModeEntry::StartGear(const Inventory& inventory) {
    std::vector<std::int64_t> gear;
    for (GearSlotType slot : {GearSlotType::Helmet, GearSlotType::Gloves, GearSlotType::Torso, GearSlotType::Launcher,
                              GearSlotType::Boots, GearSlotType::Ultimate})
        if (auto item = inventory.GetEquippedGear(slot)) gear.push_back(item->Id());
    return gear;
}

void ModeEntry::StartChapterMode() {
    // No hub has chosen one yet: the first chapter, as a new player's would be.
    if (!selectedChapter && !hooks.chapters().empty()) selectedChapter = hooks.chapters().front();
    // With an empty chapter list the selection is still null here, and SendStart then returns to
    // the menu. A default chosen above stays selected for later starts.
    SendStart(0);
}

// abandonsDone counts the open runs ended for this start. With MaxAbandonRetries at 3, refusals
// lead from SendStart(0) to SendStart(3), whose refusal is final: at most four start requests and
// three abandons.
void ModeEntry::SendStart(int abandonsDone) {
    if (!queue || !selectedChapter) {
        // Nothing could answer: back to the menu rather than a black screen.
        Engine::Log::Error(!queue ? "No request handler to start the chapter with"
                                  : "No chapter selected to start; returning to the main menu");
        hooks.changeGameState(GameState::InMenu, {});
        return;
    }
    std::vector<std::int64_t> weapons;
    std::vector<std::int64_t> gear;
    // Without an inventory the start still goes out, with both lists empty.
    if (const Inventory* inventory = hooks.inventory()) {
        weapons = StartWeapons(*inventory);
        gear = StartGear(*inventory);
    }
    PartRef<ModeEntry> self(owner, *this);
    // This copy ties the reply to the chapter that was requested, even if the selection changes
    // while the request is under way.
    ChapterPtr chapter = selectedChapter;
    ChapterModeApi::StartChapter(chapter->id, gear, weapons)
        .SetCallback([self, chapter](const ChapterModeApi::StartChapterResponse& reply) {
            ModeEntry* entry = self.Get();
            if (!entry) return;
            // Copied because the scene load finishes long after the reply object has been handed
            // back.
            ChapterRun attempt = reply.attempt;
            entry->LoadChapterModeScene([self, chapter, attempt] {
                if (ModeEntry* loaded = self.Get()) loaded->level.startChapter(chapter, attempt);
            });
        })
        .SetErrorHandler([self, abandonsDone](const GameApi::Request&, const GameApi::Response& reply) {
            ModeEntry* entry = self.Get();
            // With the entry gone there is no start left to report on, so the error is marked as
            // dealt with.
            if (!entry) return ErrorHandlerResult::Handled;
            if (reply.responseCode == ResponseCode::StateError) {
                if (abandonsDone >= MaxAbandonRetries) {
                    Engine::Log::Error("The chapter start still finds an open run after {0} abandons", abandonsDone);
                    return ErrorHandlerResult::Unhandled;
                }
                // The next start waits for the abandon's reply, since the server refuses a start
                // while the old run is open.
                entry->SendAbandon([self, abandonsDone] {
                    if (ModeEntry* again = self.Get()) again->SendStart(abandonsDone + 1);
                });
                return ErrorHandlerResult::Handled;
            }
            // The state is already InLevel at this point, so this refusal has to lead back to the
            // menu. It still answers Unhandled, which leaves the message to the default handling.
            if (reply.responseCode == ResponseCode::InsufficientProgress) entry->hooks.changeGameState(GameState::InMenu, {});
            return ErrorHandlerResult::Unhandled;
        })
        .Send(*queue);
}

// Dereferences queue without a test, so callers check it first. then is a reference and is copied
// into the reply callback, which outlives this call.
void ModeEntry::SendAbandon(const Callback& then) {
    auto request = ChapterModeApi::EndChapter(AbandonedProgress());
    if (then) request.SetCallback([then](const ChapterModeApi::EndChapterResponse&) { then(); });
    else request.SetCallback([](const ChapterModeApi::EndChapterResponse&) {});
    request.Send(*queue);
}

void ModeEntry::LoadChapterModeScene(Callback callback) {
    level.loadScene(hooks.chapterModeSceneIndex());
    PartRef<ModeEntry> self(owner, *this);
    owner.StartRoutine(WaitThen(
        [self] {
            ModeEntry* entry = self.Get();
            // A vanished entry ends the wait as well; otherwise the routine would poll for
            // something that can no longer happen. The follow-up function tests the entry again
            // for that reason. The two menu waits below work the same way.
            return !entry || entry->level.gameplayReady();
        },
        [self, callback = std::move(callback)] {
            ModeEntry* entry = self.Get();
            if (!entry) return;
            // Has to come before the callback, which starts or resumes the run on the controller
            // prepared here.
            entry->level.initChapters();
            if (callback) callback();
        }));
}

void ModeEntry::ResumeChapterMode(ChapterPtr chapter, ChapterRun run) {
    // The resumed run's chapter is the one being played: the run's ability
    // offering builds its pools from the selected chapter, and a launch that
    // goes straight to the resume has selected none.
    selectedChapter = chapter;
    PartRef<ModeEntry> self(owner, *this);
    // chapter is moved only now, after selectedChapter has taken its copy.
    LoadChapterModeScene([self, chapter = std::move(chapter), run = std::move(run)] {
        if (ModeEntry* entry = self.Get()) entry->level.resumeChapter(chapter, run);
    });
}

void ModeEntry::PromptToResumeChapter(ChapterPtr chapter, ChapterRun run) {
    PartRef<ModeEntry> self(owner, *this);
    owner.StartRoutine(WaitThen(
        [self] {
            ModeEntry* entry = self.Get();
            return !entry || entry->hooks.currentState() == GameState::InMenu;
        },
        [self, chapter = std::move(chapter), run = std::move(run)] {
            ModeEntry* entry = self.Get();
            if (!entry) return;
            // Asked after the wait, so the answer is the one that holds when the menu is reached.
            if (entry->hooks.isFirstPlay()) {
                if (entry->queue) entry->SendAbandon({});
                return;
            }
            entry->ShowResumePrompt(chapter, run);
        }));
}

// chapter must not be null, as its name goes into the message. The button handlers copy chapter
// and run, because the popup stays open after these references have ended.
void ModeEntry::ShowResumePrompt(const ChapterPtr& chapter, const ChapterRun& run) {
    using Localization::Localizer;
    PartRef<ModeEntry> self(owner, *this);
    std::vector<UI::PopupButtonConfig> buttons;
    buttons.push_back({Localizer::GetLocalizedString("ui_popup_discard"), UI::ButtonColor::Red, [self] {
                           ModeEntry* entry = self.Get();
                           if (!entry) return;
                           // This function and sendAbandonedAttemptEnd may be left empty and are
                           // tested. The other LevelSide functions are called untested and have to
                           // be set.
                           if (entry->level.clearWeaponStats) entry->level.clearWeaponStats();
                           if (!entry->queue) return;
                           // No callback: the default one, which does nothing.
                           ChapterModeApi::EndChapter(AbandonedProgress()).Send(*entry->queue);
                       }});
    buttons.push_back({Localizer::GetLocalizedString("ui_popup_resume"), UI::ButtonColor::Green, [self, chapter, run] {
                           ModeEntry* entry = self.Get();
                           if (!entry) return;
                           // Changes the state directly instead of using EnterMode, which would
                           // ask the server for a new run.
                           entry->hooks.changeGameState(GameState::InLevel, [self, chapter, run] {
                               if (ModeEntry* resuming = self.Get()) resuming->ResumeChapterMode(chapter, run);
                           });
                       }});
    UI::UiController::SpawnGlobalPopupAnywhere(Localizer::GetLocalizedString("ui_popup_chapterResume"),
                                       Localizer::GetLocalizedString("ui_popup_resumeMessage", chapter->LocalizedName()),
                                       std::move(buttons), false);
}

void ModeEntry::AbandonChapterInProgress(ChapterRun run) {
    PartRef<ModeEntry> self(owner, *this);
    owner.StartRoutine(WaitThen(
        [self] {
            ModeEntry* entry = self.Get();
            return !entry || entry->hooks.currentState() == GameState::InMenu;
        },
        [self, run = std::move(run)] {
            ModeEntry* entry = self.Get();
            if (!entry) return;
            if (entry->queue) entry->SendAbandon({});
            // Runs without waiting for the server's answer, and also when there is no queue. run
            // serves only this report; the abandon request does not carry it.
            if (entry->level.sendAbandonedAttemptEnd) entry->level.sendAbandonedAttemptEnd(run);
        }));
}

}  // namespace Quor
