#pragma once
// An OpenGL 3.3 core context for the window tests: a hidden SDL window whose
// context draws into an offscreen framebuffer of a fixed size, read back by
// pixel. Without a display (no Xvfb) the test is skipped, never failed: the
// suite runs these under xvfb-run (ctest label "window").
//
// One context serves the whole test process (Shared) and is never torn down:
// Mesa unloads its driver with the last context, and what the driver keeps
// for the process would then show as leaks of an unknown module that no
// suppression can name.

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace GlTesting {

struct Rgba {
    int r, g, b, a;
};

class GlTestContext {
public:
    // Opens the context; Ready() tells whether it could, Why() why not.
    GlTestContext(int width, int height) : width(width), height(height) {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            why = SDL_GetError();
            return;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        window = SDL_CreateWindow("quor-gl-test", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window) {
            why = SDL_GetError();
            return;
        }
        context = SDL_GL_CreateContext(window);
        if (!context) {
            why = SDL_GetError();
            return;
        }
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glGenRenderbuffers(2, renderbuffers.data());
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers[0]);
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffers[1]);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) why = "offscreen framebuffer incomplete";
    }
    ~GlTestContext() {
        if (context) {
            glDeleteFramebuffers(1, &framebuffer);
            glDeleteRenderbuffers(2, renderbuffers.data());
            SDL_GL_DeleteContext(context);
        }
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
    GlTestContext(const GlTestContext&) = delete;
    GlTestContext& operator=(const GlTestContext&) = delete;

    // The process's context of that size, made on first use.
    static GlTestContext& Shared(int width, int height) {
        static GlTestContext* shared = new GlTestContext(width, height);
        return *shared;
    }

    bool Ready() const { return context && why.empty(); }
    const std::string& Why() const { return why; }
    int Width() const { return width; }
    int Height() const { return height; }

    // The pixel at (x, y) from the bottom-left corner.
    Rgba Pixel(int x, int y) const {
        std::array<std::uint8_t, 4> texel{};
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, texel.data());
        return {texel[0], texel[1], texel[2], texel[3]};
    }

private:
    int width, height;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    GLuint framebuffer = 0;
    std::array<GLuint, 2> renderbuffers{};
    std::string why;
};

inline bool Near(Rgba actual, Rgba expected, int tolerance) {
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance;
}

inline std::ostream& operator<<(std::ostream& out, Rgba c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace GlTesting
