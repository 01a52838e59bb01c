// Clips load their WAV once: the length is the file's, and a clip whose file
// is missing, outside the content folder or not a readable WAV is refused
// with an error naming the file.

#include "engine/audio/audio_clip.h"
#include "engine/audio/wav_bytes.h"
#include "engine/audio/audio_content_fixture.h"
#include "engine/content/content.h"

#include <gtest/gtest.h>

namespace {

using AudioClipTest = AudioTesting::AudioContentFixture;

TEST_F(AudioClipTest, ALoadedClipHoldsItsFilesSamplesAndLength) {
    // 16000 samples at 8000 per second make the 2 s expected below, and the value 7 shows that the
    // samples come from this file.
    Write("sounds/roar.wav", AudioTesting::Wav16(std::vector<std::int16_t>(16000, 7), 8000));
    Write("clips/roar.json", R"({"type": "AudioClip", "name": "roar", "file": "sounds/roar.wav"})");
    // Has no "name" field, so the clip takes the last part of its own path, "step", and not the
    // sound file's "roar".
    Write("clips/step.json", R"({"type": "AudioClip", "file": "sounds/roar.wav"})");
    auto roar = Engine::Content::LoadAsset<Engine::AudioClip>("clips/roar");
    ASSERT_NE(roar, nullptr);
    EXPECT_FLOAT_EQ(roar->Length(), 2.0f);
    ASSERT_NE(roar->Pcm(), nullptr);
    EXPECT_EQ(roar->Pcm()->samples.size(), 16000u);
    EXPECT_EQ(roar->Pcm()->samples.front(), 7);
    EXPECT_EQ(Engine::Content::LoadAsset<Engine::AudioClip>("clips/step")->Name(), "step");  // the file's own name
    // Counts lines of every level, so even a warning while loading would fail the test.
    EXPECT_EQ(sink.Lines().size(), 0u);
    // One decode per clip: loading again shares the samples.
    EXPECT_EQ(Engine::Content::LoadAsset<Engine::AudioClip>("clips/roar")->Pcm(), roar->Pcm());
}

TEST_F(AudioClipTest, AClipWhoseFileCannotBePlayedIsRefusedNamingIt) {
    Write("sounds/text.wav", "not a sound");
    // Three bytes are one mono sample of 24 bits: the file is a proper WAV, refused for its sample
    // size alone.
    Write("sounds/deep.wav", AudioTesting::WavWithData("\x01\x02\x03", 8000, 1, 24));
    struct Case {
        const char* file;  // nullptr: no "file" field
        const char* problem;
    };
    // The two paths that leave the content folder get their own message instead of "cannot be
    // read", so a path is judged by its form, whether or not such a file exists.
    const Case cases[] = {
        {nullptr, "names no sound file"},
        {"sounds/missing.wav", "\"sounds/missing.wav\" cannot be read"},
        {"../outside.wav", "is not a path inside the content folder"},
        {"/etc/passwd", "is not a path inside the content folder"},
        {"sounds/text.wav", "\"sounds/text.wav\" is not a RIFF/WAVE file"},
        {"sounds/deep.wav", "24-bit samples"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        // The sink gathers messages over the whole loop, so a new path for each case ties the
        // check on the path to this case's own error.
        const std::string path = "clips/bad" + std::to_string(n++);
        // `file` may be nullptr, which must not be added to a string, so that case gets a JSON
        // text without the field.
        Write(path + ".json", c.file ? std::string(R"({"type": "AudioClip", "file": ")") + c.file + "\"}"
                                     : std::string(R"({"type": "AudioClip", "name": "x"})"));
        EXPECT_EQ(Engine::Content::LoadAsset<Engine::AudioClip>(path), nullptr);
        EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "Content error in " + path + ": field file: "));
        EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, c.problem));
    }
}

TEST(AudioClipMadeInCode, AClipFromSamplesTakesTheirLengthAndOneFromALengthHasNone) {
    auto pcm = std::make_shared<Engine::PcmBuffer>();
    pcm->sampleRate = 1000;
    pcm->channels = 2;
    pcm->samples.assign(3000, 0);
    const Engine::AudioClip fromSamples("a", pcm);
    // 3000 samples over 2 channels are 1500 per channel, and at 1000 per second that lasts 1.5 s.
    // Leaving out the channels would give 3.
    EXPECT_FLOAT_EQ(fromSamples.Length(), 1.5f);
    const Engine::AudioClip timed("b", 4.0f);
    EXPECT_FLOAT_EQ(timed.Length(), 4.0f);
    // A clip made from a length alone has no samples, so code that reads Pcm must allow for
    // nullptr.
    EXPECT_EQ(timed.Pcm(), nullptr);
}

}  // namespace
