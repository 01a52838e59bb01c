#pragma once
// Screenshot: a window run that saves one frame and quits. The frame is the
// tenth drawn after its moment comes: the first enemy of the first room in
// play ("combat"), the main menu shown ("menu") or the launch's loading
// screen shown ("loading"). Beside the PNG it writes FILE.json with where the
// things a viewer looks for stand on that frame, in the image's pixels from
// its top-left corner: the hero, the enemy nearest it, a clear floor cell and
// the experience bar (combat), a point of the menu's mode button below its
// label (menu), or a point of the loading screen's own backdrop clear of its
// title, bar and text (loading). A point whose object is missing is left out.

#include <glm/vec2.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace QuorApp {

enum class ScreenshotMoment { Combat, Menu, Loading };

// The moments by the names --screenshot-at takes.
inline constexpr std::pair<std::string_view, ScreenshotMoment> kScreenshotMoments[] = {
    {"combat", ScreenshotMoment::Combat}, {"menu", ScreenshotMoment::Menu}, {"loading", ScreenshotMoment::Loading}};

constexpr std::optional<ScreenshotMoment> ScreenshotMomentNamed(std::string_view name) {
    for (const auto& [known, moment] : kScreenshotMoments)
        if (known == name) return moment;
    return std::nullopt;
}

constexpr std::string_view ScreenshotMomentName(ScreenshotMoment moment) {
    for (const auto& [name, known] : kScreenshotMoments)
        if (known == moment) return name;
    return "combat";
}

struct ScreenshotRequest {
    std::string file;
    ScreenshotMoment moment = ScreenshotMoment::Combat;
};

// What the JSON beside the image holds.
struct ScreenshotPoints {
    std::string moment;
    int width = 0;
    int height = 0;
    std::map<std::string, glm::vec2> points;
};

// The JSON text of the points (a stable order: by name).
std::string ScreenshotPointsJson(const ScreenshotPoints& points);

// Writes rows of RGBA pixels, bottom row first as OpenGL reads them, as a
// PNG whose first row is the top; false (logged) when it cannot.
bool WriteBottomUpPng(const std::string& file, int width, int height, const std::vector<std::uint8_t>& rgba);

class ScreenshotTaker {
public:
    explicit ScreenshotTaker(ScreenshotRequest request);

    // Called once a frame, after the frame is drawn and before it is shown:
    // waits for the moment, then reads the drawn frame back, saves it and
    // asks the loop to quit.
    void AfterFrameDrawn();

    bool Done() const { return done; }
    // False when the files could not be written.
    bool Succeeded() const { return succeeded; }

private:
    bool MomentCame() const;
    ScreenshotPoints MeasurePoints() const;
    void Save();

    ScreenshotRequest request;
    int framesSinceMoment = -1;
    bool done = false;
    bool succeeded = false;
};

// The frames drawn after the moment before the one saved.
inline constexpr int kScreenshotFramesAfterMoment = 10;

}  // namespace QuorApp
