// The real quor executable in a window with --screenshot: it saves the frame
// of its moment (the first enemy of a fresh account's first room, the menu of
// an account the bot has played, or the launch's loading screen), writes
// where the hero, the enemy, a floor cell, the experience bar, the menu's
// mode button and the loading screen's backdrop stand, and quits. Each point's pixels must show the colour authored for what stands
// there (the lit surfaces face the camera, so light and ambient add up to
// about their own colour), and be nearer it than any other point's colour.

#include "e2e/support/quor_process.h"
#include "scratch_path.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Rgb {
    int r = 0, g = 0, b = 0;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

int Distance(const Rgb& a, const Rgb& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
}

Rgb HexColour(const std::string& hex) {
    const auto channel = [&hex](int i) { return std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16); };
    return {channel(0), channel(1), channel(2)};
}

fs::path ContentRoot() { return fs::path(QUOR_CONTENT_DIR); }

Rgb MaterialColour(const std::string& name) {
    return HexColour(ReadJson(ContentRoot() / "materials" / (name + ".json")).at("color").get<std::string>());
}

// The colour of the Image on the object at a path of child names in a template or scene object.
Rgb ImageColour(nlohmann::json object, const std::vector<std::string>& path) {
    for (const std::string& name : path) {
        bool found = false;
        for (const auto& child : object.value("children", nlohmann::json::array()))
            if (child.value("name", "") == name) {
                object = child;
                found = true;
                break;
            }
        if (!found) return {};
    }
    for (const auto& component : object.at("components"))
        if (component.value("type", "") == "Image") return HexColour(component.at("color").get<std::string>());
    return {};
}

class Image {
public:
    explicit Image(const fs::path& file) {
        pixels = stbi_load(file.c_str(), &width, &height, &channels, 3);
    }
    ~Image() { stbi_image_free(pixels); }
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    bool Loaded() const { return pixels != nullptr; }
    int Width() const { return width; }
    int Height() const { return height; }

    // The mean of the 5 x 5 pixels around a point, from the top-left corner.
    Rgb Around(float x, float y) const {
        Rgb sum;
        int count = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const int px = static_cast<int>(x) + dx, py = static_cast<int>(y) + dy;
                if (px < 0 || py < 0 || px >= width || py >= height) continue;
                const unsigned char* p = pixels + (static_cast<std::size_t>(py) * width + px) * 3;
                sum.r += p[0];
                sum.g += p[1];
                sum.b += p[2];
                ++count;
            }
        if (count == 0) return {};
        return {sum.r / count, sum.g / count, sum.b / count};
    }

private:
    unsigned char* pixels = nullptr;
    int width = 0, height = 0, channels = 0;
};

// Lit surfaces facing the camera, texture grain and blending stay within this of their colour.
constexpr int kTolerance = 40;

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "no display: run under xvfb-run";
        // The child's llvmpipe registers the unwind tables of the shaders it
        // compiles while holding the unwinder's lock; the slow unwinder this
        // suite's leak check asks for then deadlocks it in malloc. The child
        // (leak-checked headless by the end-to-end suites) runs without it.
        const char* asan = std::getenv("ASAN_OPTIONS");
        ::setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
        ::unsetenv("LSAN_OPTIONS");
        root = QuorTest::ScratchPath("quor_screenshot");
        fs::remove_all(root);
        fs::create_directories(root / "data");
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(root);
    }

    E2eTesting::QuorRun Run(const std::vector<std::string>& args, const std::string& log) {
        return E2eTesting::RunQuorProcess(QUOR_BINARY, args, root / "config", root / log);
    }

    E2eTesting::QuorRun Screenshot(const std::string& moment) {
        return Run({"--window", "--accept-terms", "--seed", "1", "--data-dir", (root / "data").string(), "--screenshot",
                    Shot().string(), "--screenshot-at", moment, "--seconds", "240"},
                   "window_" + moment + ".log");
    }

    fs::path Shot() const { return root / "shot.png"; }

    // Every expected point is in the JSON and on the image, showing its own
    // colour, nearer than any other point's colour or any of unlike.
    void ExpectColours(const std::map<std::string, Rgb>& expected, const std::vector<Rgb>& unlike = {}) {
        Image image(Shot());
        ASSERT_TRUE(image.Loaded()) << Shot();
        const nlohmann::json points = ReadJson(Shot().string() + ".json");
        ASSERT_TRUE(points.is_object()) << "no readable points beside the screenshot";
        EXPECT_EQ(points.at("width").get<int>(), image.Width());
        EXPECT_EQ(points.at("height").get<int>(), image.Height());
        for (const auto& [name, colour] : expected) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(points.at("points").contains(name)) << points.dump();
            const auto& at = points.at("points").at(name);
            const float x = at.at(0).get<float>(), y = at.at(1).get<float>();
            ASSERT_TRUE(x >= 0 && y >= 0 && x < image.Width() && y < image.Height()) << x << ", " << y;
            const Rgb seen = image.Around(x, y);
            EXPECT_LE(Distance(seen, colour), kTolerance) << "at " << x << ", " << y << " saw " << seen << " for " << colour;
            for (const auto& [other, otherColour] : expected) {
                if (other == name) continue;
                EXPECT_LT(Distance(seen, colour), Distance(seen, otherColour)) << "looks more like the " << other;
            }
            for (const Rgb& other : unlike) EXPECT_LT(Distance(seen, colour), Distance(seen, other)) << "looks like " << other;
        }
    }

    fs::path root;
};

TEST_F(ScreenshotTest, TheFirstFightShowsTheHeroTheEnemyTheFloorAndTheExperienceBarInTheirColours) {
    const E2eTesting::QuorRun run = Screenshot("combat");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const nlohmann::json hud = ReadJson(ContentRoot() / "templates" / "ui" / "hud_loader.json");
    ExpectColours({{"hero", MaterialColour("hero_body")},
                   {"enemy", MaterialColour("grunt")},  // a fresh account's first room holds a grunt
                   {"floor", MaterialColour("floor_tiles")},
                   {"experience_bar", ImageColour(hud, {"ExperienceBar"})}});
}

TEST_F(ScreenshotTest, TheMenuAfterAPlayedRunShowsTheModeButtonInItsColour) {
    const E2eTesting::QuorRun played =
        Run({"--autoplay", "--script", "first-play", "--seed", "1", "--data-dir", (root / "data").string()}, "bot.log");
    ASSERT_EQ(played.exitCode, 0) << played.log;
    const E2eTesting::QuorRun run = Screenshot("menu");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const nlohmann::json menu = ReadJson(ContentRoot() / "scenes" / "1.json");
    // The clear colour of the menu camera and the label's: the point shows the button itself.
    const Rgb background = HexColour(ReadJson(ContentRoot() / "camera" / "menu_camera.json")
                                         .at("components")
                                         .at(0)
                                         .at("backgroundColor")
                                         .get<std::string>());
    ExpectColours({{"mode_button", ImageColour(menu.at("objects").at(0), {"Hub", "PlayButton"})}},
                  {background, HexColour("#1B2433")});
}

// The launch holds its loading screen up for its minimum time: ten frames on
// it still shows, its backdrop in its own colour and not the black of a
// screen with nothing drawn.
TEST_F(ScreenshotTest, TheLaunchShowsItsLoadingScreenInItsColour) {
    const E2eTesting::QuorRun run = Screenshot("loading");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const nlohmann::json screen = ReadJson(ContentRoot() / "templates" / "ui" / "loading_screen.json");
    ExpectColours({{"loading_screen", ImageColour(screen, {})}}, {Rgb{0, 0, 0}});
}

}  // namespace
