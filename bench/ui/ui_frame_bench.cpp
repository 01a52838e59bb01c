// The UI's share of a frame: a canvas holding a three-column grid of
// buttons, each an image with a text label. BM_UiFrame runs frames with the
// hovering pointer moving over the grid (a hit test and enter/exit each
// frame) and builds the canvas pass, nothing marked for layout;
// BM_UiRelayout lays the whole grid out again after a change of cell size.

#include "engine/input/scripted_input.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/draw_list.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/pointer_clicks.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_overlay.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace Engine::UI;

// A scene built in the shared Runtime, so only one may exist at a time. The destructor body resets
// the runtime and gives it back the system clock before the member clock is destroyed. The grid
// pointer is not owned and is of no use after that reset.
struct UiScene {
    Engine::ManualClock clock;
    GridLayoutGroup* grid = nullptr;

    explicit UiScene(int widgets) {
        Engine::Runtime::Get().UseClock(clock);
        Engine::Runtime::Get().Reset();
        Engine::GameObject& root = Engine::GameObject::Create("Canvas");
        root.AddComponent<Canvas>();
        Engine::GameObject& panel = Engine::GameObject::Create("Grid");
        panel.GetTransform().SetParent(&root.GetTransform(), false);
        RectTransform& area = panel.AddComponent<RectTransform>();
        area.SetAnchorMin({0, 0});
        area.SetAnchorMax({1, 1});
        area.SetSizeDelta({0, 0});
        for (int i = 0; i < widgets; ++i) {
            Engine::GameObject& button = Engine::GameObject::Create("Button" + std::to_string(i));
            button.GetTransform().SetParent(&panel.GetTransform(), false);
            button.AddComponent<RectTransform>();
            button.AddComponent<Image>();
            button.AddComponent<Button>();
            Engine::GameObject& label = Engine::GameObject::Create("Label");
            label.GetTransform().SetParent(&button.GetTransform(), false);
            RectTransform& labelRect = label.AddComponent<RectTransform>();
            labelRect.SetAnchorMin({0, 0});
            labelRect.SetAnchorMax({1, 1});
            labelRect.SetSizeDelta({0, 0});
            label.AddComponent<TextLabel>().SetText("Item " + std::to_string(i));
        }
        // The grid component comes after all the buttons are in place, and one rebuild then lays
        // them out. BM_UiFrame therefore starts with the layout already done.
        grid = &panel.AddComponent<GridLayoutGroup>();
        grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        grid->SetConstraintCount(3);
        // Chosen to fit the 1080 by 1920 area that BM_UiFrame draws to: three cells of 340 with
        // two gaps of 10 are 1040 wide, and 2000 widgets make 667 rows of 2.8, about 1868 high.
        grid->SetCellSize({340, 2.8f});
        grid->SetSpacing({10, 0});
        LayoutRebuilder::RebuildMarked();
        PointerClicks::Enable();
    }
    ~UiScene() {
        PointerClicks::Disable();
        Engine::Runtime::Get().Reset();
        Engine::Runtime::Get().UseSystemClock();
    }
};

void BM_UiFrame(benchmark::State& state) {
    const int widgets = static_cast<int>(state.range(0));
    UiScene scene(widgets);
    UiOverlay overlay;
    Engine::DrawList list;
    float x = 0.0f;
    for (auto _ : state) {
        // The pointer runs along a diagonal in steps of 7. From 0 it goes 7, 14 and so on to 1085,
        // the first value past the limit, and then back to 0, while y falls from 1900 to 815. The
        // position thus differs in each frame from the one before.
        x = x >= 1080.0f ? 0.0f : x + 7.0f;
        Engine::Input::ScriptedInput::MovePointer({x, 1900.0f - x});
        Engine::Runtime::Get().StepFrames(1, 1.0 / 60.0);
        // The list is reused between frames, so it must be emptied or the draws of earlier frames
        // would pile up in it.
        list.Clear();
        overlay.AddOverlayPasses(list, {1080.0f, 1920.0f});
        benchmark::DoNotOptimize(list.draws.data());
    }
    // Counts buttons, not objects: a button with its label is one item.
    state.SetItemsProcessed(state.iterations() * widgets);
}
BENCHMARK(BM_UiFrame)->ArgName("widgets")->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_UiRelayout(benchmark::State& state) {
    const int widgets = static_cast<int>(state.range(0));
    UiScene scene(widgets);
    bool wide = false;
    for (auto _ : state) {
        // The flag starts false, so the first pass sets 300 against the 340 the scene was built
        // with, and later passes alternate. The size must really change each time, or there might
        // be nothing to lay out again.
        wide = !wide;
        scene.grid->SetCellSize({wide ? 300.0f : 340.0f, 2.8f});
        // The new cell size only takes effect on the layout here, so this call has to stay inside
        // the timed loop.
        LayoutRebuilder::RebuildMarked();
    }
    state.SetItemsProcessed(state.iterations() * widgets);
}
BENCHMARK(BM_UiRelayout)->ArgName("widgets")->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
