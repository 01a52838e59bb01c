#pragma once
// Scratch content with the audio assets registered, and a log to read.

#include "engine/audio/audio_content.h"
#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/content/test_content.h"
#include "engine/log/capture_sink.h"

namespace AudioTesting {

class AudioContentFixture : public ContentTesting::ScratchContentFixture {
protected:
    void SetUp() override {
        ScratchContentFixture::SetUp();
        Engine::RegisterAudioContent(Engine::Content::Registry::Get());
    }
    void TearDown() override {
        Engine::Content::ClearCache();
        ScratchContentFixture::TearDown();
    }
    Engine::Log::CaptureSink sink;
};

}  // namespace AudioTesting
