// One frame of the largest room drawn by the OpenGL backend into a 540 x 960
// offscreen framebuffer (Mesa's llvmpipe under Xvfb on the build machines),
// the list built and drawn, and the GPU waited for. Skipped without a display.

#include "render_scene.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_render_backend.h"
#include "engine/render/render_system.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/runtime.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <ctime>
#include <memory>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A hidden window's context drawing into a framebuffer of the bench's size;
// kept for the process, as the driver would leave its own state behind anyway.
bool OpenContext() {
    static bool open = [] {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_Window* window = SDL_CreateWindow("quor-bench", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window || !SDL_GL_CreateContext(window)) return false;
        GLuint framebuffer = 0, buffers[2] = {};
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glGenRenderbuffers(2, buffers);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWidth, kHeight);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers[0]);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kWidth, kHeight);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers[1]);
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }();
    return open;
}

// CPU time of every thread of the process so far.
double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_RenderFrameGl(benchmark::State& state) {
    if (!OpenContext()) {
        state.SkipWithError("no display for an OpenGL 3.3 context");
        return;
    }
    Engine::ManualClock clock;
    Engine::Runtime::Get().UseClock(clock);
    BenchSupport::BuildLargestRoom();
    Engine::Camera::SetScreenSize({kWidth, kHeight});
    auto backend = std::make_unique<Engine::Gl::GlRenderBackend>();
    backend->SetViewport(kWidth, kHeight);
    Engine::DrawList list;
    const double processStart = ProcessCpuSeconds();
    for (auto _ : state) {
        Engine::RenderSystem::BuildFrame(list);
        backend->Draw(list);
        glFinish();
    }
    // The rasteriser's own threads do most of the work: on a busy machine
    // their CPU time says more than the wall time does.
    state.counters["process_cpu_ms"] =
        benchmark::Counter((ProcessCpuSeconds() - processStart) * 1e3 / static_cast<double>(state.iterations()));
    state.counters["draws"] = static_cast<double>(backend->LastStats().draws);
    state.counters["triangles"] = static_cast<double>(backend->LastStats().triangles);
    Engine::Runtime::Get().Reset();
    backend.reset();
    Engine::Runtime::Get().UseSystemClock();
}
BENCHMARK(BM_RenderFrameGl)->Unit(benchmark::kMillisecond);

}  // namespace
