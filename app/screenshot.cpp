/*
 * Saves one drawn frame as a PNG at a chosen moment, with a JSON file telling where notable things
 * stand in the picture. AfterFrameDrawn drives it: it polls MomentCame until that holds, counts
 * off a fixed number of frames, then calls Save and asks the application to quit. Save measures
 * the points and reads the pixels in the same call, so both describe one frame. Points are given
 * in image pixels from the top left, and one that cannot be measured is left out of the file.
 */
#include "screenshot.h"

#include "combat/i_combat_enemy.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"
#include "engine/runtime/application.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_clicks.h"
#include "engine/window/screen.h"
#include "gameplay/gameplay_controller.h"
#include "hero/player/player_controller.h"
#include "launch/game_controller.h"
#include "levels/level.h"
#include "ui/framework/loading_screen.h"
#include "ui/framework/ui_controller.h"

#include <epoxy/gl.h>
#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <limits>

namespace QuorApp {
namespace {

// Where the menu's mode button and the run's experience bar stand.
constexpr const char* kModeButtonPath = "MainMenu/Hub/PlayButton";
constexpr const char* kExperienceBarName = "ExperienceBar";

// A body's visible middle stands this high over its feet.
constexpr float kBodyMiddleHeight = 1.0f;

// A floor cell counts as clear when it and its eight neighbours hold no piece,
// and it is at least this many cells from the hero and every enemy.
constexpr float kFloorCellMargin = 2.5f;

Quor::GameplayController* Gameplay() { return Quor::GameplayController::Instance(); }

// Null both when there is no gameplay controller and when it has no player, so a non-null hero
// also proves that the controller exists.
Quor::PlayerController* LiveHero() {
    Quor::GameplayController* gameplay = Gameplay();
    return gameplay ? gameplay->Player() : nullptr;
}

bool InState(Quor::GameState state) {
    Quor::GameController* controller = Quor::GameController::Instance();
    return controller && controller->CurrentGameState() == state;
}

// Screen pixels from the bottom-left to the image's pixels from its top-left.
glm::vec2 ImagePoint(glm::vec2 screen, int height) { return {screen.x, static_cast<float>(height) - screen.y}; }

std::optional<glm::vec2> WorldPoint(glm::vec3 world, int height) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return std::nullopt;
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    if (screen.z <= 0.0f) return std::nullopt;  // behind the camera
    // The vertical axis is flipped here: in an image 720 pixels high, a screen point at y = 700
    // lands at y = 20.
    return ImagePoint({screen.x, screen.y}, height);
}

// A point of an element's rectangle: across from its left edge and up from its
// lower edge by these shares of its size.
std::optional<glm::vec2> UiPoint(const Engine::GameObject* object, int height, glm::vec2 share = {0.5f, 0.5f}) {
    // Null is accepted, so the result of a failed lookup can be passed straight in.
    if (!object || !object->ActiveInHierarchy()) return std::nullopt;
    const std::optional<Engine::UI::UiRect> rect = Engine::UI::PointerClicks::ScreenRectOf(*object);
    if (!rect) return std::nullopt;
    // For a rectangle from (100, 200) sized 200 by 40, a share of (0.5, 0.15) gives the screen
    // point (200, 206), which is y = 514 in an image 720 high.
    return ImagePoint(rect->min + rect->Size() * share, height);
}

// The mode button's label stands in its middle; its own colour shows below it.
constexpr glm::vec2 kModeButtonClearOfLabel{0.5f, 0.15f};

// The upper bounds are exclusive: in an image 1280 wide, x = 1280 is already outside.
bool OnScreen(glm::vec2 point, int width, int height) {
    return point.x >= 0.0f && point.y >= 0.0f && point.x < static_cast<float>(width) && point.y < static_cast<float>(height);
}

// The clear floor cell farthest from the hero and the enemies that is on the screen.
std::optional<glm::vec3> ClearFloorCell(const Quor::Levels::Level& level, const std::vector<glm::vec3>& bodies, int width,
                                        int height) {
    const glm::ivec2 size = level.TileDimensions();
    // Cells beyond the grid count as occupied. That rules out the cells along the border and keeps
    // the level from being asked about positions it does not have.
    auto holdsPiece = [&level, size](int x, int y) {
        if (x < 0 || y < 0 || x >= size.x || y >= size.y) return true;
        return !level.GetPiecesAtPosition(x, y).empty();
    };
    std::optional<glm::vec3> best;
    // Starts below any possible distance, so the first cell that passes the other tests is taken.
    float bestDistance = -1.0f;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            bool clear = true;
            for (int dy = -1; dy <= 1 && clear; ++dy)
                for (int dx = -1; dx <= 1 && clear; ++dx) clear = !holdsPiece(x + dx, y + dy);
            if (!clear) continue;
            const glm::vec3 at = level.WorldPosFromGridPos({x, y});
            float nearest = std::numeric_limits<float>::max();
            // Distance is measured on the ground plane, so a body's height does not matter.
            for (const glm::vec3& body : bodies)
                nearest = std::min(nearest, glm::length(glm::vec2(at.x - body.x, at.z - body.z)));
            // The margin is in cells and scales with the tile size: tiles of 2 units need 5 units
            // of room. Ties keep the cell found first. Both tests come before the projection, so
            // only a cell that would beat the best so far is projected.
            if (nearest < kFloorCellMargin * level.TileSize() || nearest <= bestDistance) continue;
            const std::optional<glm::vec2> point = WorldPoint(at, height);
            if (!point || !OnScreen(*point, width, height)) continue;
            best = at;
            bestDistance = nearest;
        }
    }
    return best;
}

void AddCombatPoints(ScreenshotPoints& out) {
    const int height = out.height;
    Quor::PlayerController* hero = LiveHero();
    if (!hero) return;
    const glm::vec3 heroAt = hero->GetTransform().Position();
    // The hero is the first body, so the floor cell keeps its distance from the hero even when no
    // enemy is left.
    std::vector<glm::vec3> bodies{heroAt};
    if (auto point = WorldPoint(heroAt + glm::vec3(0.0f, kBodyMiddleHeight, 0.0f), height)) out.points["hero"] = *point;

    // Needs no null check, because the hero found above came from this same controller.
    Quor::GameplayController* gameplay = Gameplay();
    std::optional<glm::vec3> nearest;
    for (std::size_t i = 0; i < gameplay->CombatEnemyCount(); ++i) {
        const Quor::Combat::ICombatEnemy* enemy = gameplay->CombatEnemyAt(i);
        // An index within the count can still yield no enemy.
        if (!enemy) continue;
        const glm::vec3 at = enemy->CombatPosition();
        bodies.push_back(at);
        if (!nearest || glm::length(at - heroAt) < glm::length(*nearest - heroAt)) nearest = at;
    }
    if (nearest)
        if (auto point = WorldPoint(*nearest + glm::vec3(0.0f, kBodyMiddleHeight, 0.0f), height))
            out.points["enemy"] = *point;

    // The chosen cell was already found to be on the screen; it is projected again because the
    // search returns a world position.
    if (const Quor::Levels::Level* level = gameplay->CurrentLevel())
        if (auto cell = ClearFloorCell(*level, bodies, out.width, height))
            if (auto point = WorldPoint(*cell, height)) out.points["floor"] = *point;

    if (auto point = UiPoint(Engine::GameObject::Find(kExperienceBarName), height)) out.points["experience_bar"] = *point;
}

// The loading screen on show: the launch's, or one a relaunch brought up,
// and not under the black fade between scenes.
const Quor::UI::LoadingScreen* ShownLoadingScreen() {
    const Quor::UI::UiController* ui = Quor::UI::UiController::Instance();
    const Quor::UI::LoadingScreen* screen = ui ? ui->ActiveLoadingScreen() : nullptr;
    // A null controller also ends here, since it leaves the screen null, so the fade check below
    // can use the controller freely.
    if (!screen || !screen->IsLoading() || !screen->GetGameObject().ActiveInHierarchy()) return nullptr;
    // An enabled fade image hides the screen only while its alpha is above zero.
    return ui->FadeImageEnabled() && ui->FadeAlpha() > 0.0f ? nullptr : screen;
}

// The screen's title stands above its middle and its bar and text below:
// high up only its backdrop shows.
constexpr glm::vec2 kLoadingBackdropClearOfContent{0.5f, 0.9f};

void AddLoadingPoints(ScreenshotPoints& out) {
    if (const Quor::UI::LoadingScreen* screen = ShownLoadingScreen())
        if (auto point = UiPoint(&screen->GetGameObject(), out.height, kLoadingBackdropClearOfContent))
            out.points["loading_screen"] = *point;
}

void AddMenuPoints(ScreenshotPoints& out) {
    if (Engine::UI::Button* button = Engine::UI::Button::FindByPath(kModeButtonPath))
        if (auto point = UiPoint(&button->GetGameObject(), out.height, kModeButtonClearOfLabel))
            out.points["mode_button"] = *point;
}

}  // namespace

// Doubled braces are the formatter's escape for a single one. Names are inserted without JSON
// escaping, so a new point's name must hold no quotes or backslashes.
std::string ScreenshotPointsJson(const ScreenshotPoints& points) {
    std::string json = fmt::format("{{\n  \"moment\": \"{0}\",\n  \"width\": {1},\n  \"height\": {2},\n  \"points\": {{",
                                   points.moment, points.width, points.height);
    // The first entry follows a bare line break and later ones a comma, so no trailing comma can
    // appear. With no points the object closes at once as an empty pair of braces.
    const char* separator = "\n";
    for (const auto& [name, at] : points.points) {
        json += fmt::format("{0}    \"{1}\": [{2:.1f}, {3:.1f}]", separator, name, at.x, at.y);
        separator = ",\n";
    }
    json += points.points.empty() ? "}\n}\n" : "\n  }\n}\n";
    return json;
}

bool WriteBottomUpPng(const std::string& file, int width, int height, const std::vector<std::uint8_t>& rgba) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // The buffer must hold exactly four bytes per pixel with no row padding: 1280 by 720 takes
    // 3,686,400 bytes. This keeps the row copies below within both buffers.
    if (width <= 0 || height <= 0 || rgba.size() != row * static_cast<std::size_t>(height)) {
        Engine::Log::Error("A screenshot of {0} x {1} pixels cannot be written from {2} bytes", width, height, rgba.size());
        return false;
    }
    std::vector<std::uint8_t> topDown(rgba.size());
    // The input starts with the lowest row and PNG with the highest, so rows are copied in
    // reverse: with a height of 3, output row 0 comes from input row 2.
    for (int y = 0; y < height; ++y)
        std::memcpy(topDown.data() + static_cast<std::size_t>(y) * row,
                    rgba.data() + static_cast<std::size_t>(height - 1 - y) * row, row);
    if (!stbi_write_png(file.c_str(), width, height, 4, topDown.data(), static_cast<int>(row))) {
        Engine::Log::Error("The screenshot could not be written to {0}", file);
        return false;
    }
    return true;
}

ScreenshotTaker::ScreenshotTaker(ScreenshotRequest chosen) : request(std::move(chosen)) {}

// The menu and loading cases answer within the switch, while combat leaves it for the check at the
// end. Combat needs the level state, a player and at least one counted enemy.
bool ScreenshotTaker::MomentCame() const {
    switch (request.moment) {
        case ScreenshotMoment::Menu: {
            Engine::UI::Button* button =
                InState(Quor::GameState::InMenu) ? Engine::UI::Button::FindByPath(kModeButtonPath) : nullptr;
            return button && button->GetGameObject().ActiveInHierarchy();
        }
        case ScreenshotMoment::Loading:
            return ShownLoadingScreen() != nullptr;
        case ScreenshotMoment::Combat:
            break;
    }
    Quor::GameplayController* gameplay = InState(Quor::GameState::InLevel) ? Gameplay() : nullptr;
    return gameplay && LiveHero() && gameplay->CombatEnemyCount() > 0;
}

void ScreenshotTaker::AfterFrameDrawn() {
    if (done) return;
    // A negative count means that the moment has not come yet. Once it has, the condition is not
    // tested again, so the picture is taken even if the state changes during the wait.
    if (framesSinceMoment < 0) {
        if (!MomentCame()) return;
        framesSinceMoment = 0;
        Engine::Log::Info("Screenshot: the {0} moment came; saving the frame {1} frames on",
                          ScreenshotMomentName(request.moment), kScreenshotFramesAfterMoment);
        return;
    }
    // The frame on which the moment came counts as zero, so the save happens on the call that
    // brings the count up to the constant.
    if (++framesSinceMoment < kScreenshotFramesAfterMoment) return;
    Save();
    // Set whether or not the save worked, so there is one attempt per run; success is tracked
    // separately.
    done = true;
    Engine::Application::Quit();
}

ScreenshotPoints ScreenshotTaker::MeasurePoints() const {
    ScreenshotPoints points;
    // Size comes first because the functions called below use it to flip and bounds-check their
    // points.
    points.width = Engine::Screen::Width();
    points.height = Engine::Screen::Height();
    points.moment = std::string(ScreenshotMomentName(request.moment));
    switch (request.moment) {
        case ScreenshotMoment::Menu: AddMenuPoints(points); break;
        case ScreenshotMoment::Loading: AddLoadingPoints(points); break;
        case ScreenshotMoment::Combat: AddCombatPoints(points); break;
    }
    return points;
}

void ScreenshotTaker::Save() {
    const ScreenshotPoints points = MeasurePoints();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(points.width) * static_cast<std::size_t>(points.height) * 4);
    // Rows are read without padding, matching a buffer sized at exactly four bytes per pixel. The
    // read needs the OpenGL context to be current, so this has to run on the drawing thread.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, points.width, points.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Without a picture the points are of no use, so no JSON file is written.
    if (!WriteBottomUpPng(request.file, points.width, points.height, pixels)) return;
    const std::string jsonFile = request.file + ".json";
    std::ofstream json(jsonFile, std::ios::binary | std::ios::trunc);
    json << ScreenshotPointsJson(points);
    // The flush forces buffered text out, so a file that could not be opened or fully written is
    // noticed here and not lost in the stream's destructor.
    if (!json.flush()) {
        Engine::Log::Error("The screenshot's points could not be written to {0}", jsonFile);
        return;
    }
    // Reached only when both files were written.
    succeeded = true;
    Engine::Log::Info("Screenshot saved to {0} with its points in {1}", request.file, jsonFile);
}

}  // namespace QuorApp
