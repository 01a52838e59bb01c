// Decoding WAV files: the formats read, and every malformed file refused
// with a reason instead of a read past the end.

#include "engine/audio/wav_decoder.h"
#include "engine/audio/wav_bytes.h"

#include <gtest/gtest.h>

namespace {

using AudioTesting::Wav16;
using AudioTesting::WavWithData;

TEST(WavDecoder, Reads16And8BitMonoAndStereo) {
    std::string error;
    auto mono = Engine::DecodeWav(Wav16({100, -200, 32767}, 8000), error);
    ASSERT_TRUE(mono) << error;
    EXPECT_EQ(mono->sampleRate, 8000);
    EXPECT_EQ(mono->channels, 1);
    EXPECT_EQ(mono->samples, (std::vector<std::int16_t>{100, -200, 32767}));
    // Three mono samples are three frames, so the length is 3 / 8000 s.
    EXPECT_FLOAT_EQ(mono->LengthSeconds(), 3.0f / 8000.0f);

    auto stereo = Engine::DecodeWav(Wav16({1, 2, 3, 4}, 44100, 2), error);
    ASSERT_TRUE(stereo) << error;
    // Four interleaved samples over two channels make 4 / 2 = 2 frames.
    EXPECT_EQ(stereo->Frames(), 2u);

    // 8-bit samples are unsigned around 128.
    auto eight = Engine::DecodeWav(WavWithData(std::string("\x80\xff\x00", 3), 11025, 1, 8), error);
    ASSERT_TRUE(eight) << error;
    // Each byte b becomes (b - 128) * 256: 0x80 gives 0, 0xff gives 32512 and 0x00 gives -32768.
    // The input string is built with a length of 3 because its last byte is zero and would
    // otherwise end it early.
    EXPECT_EQ(eight->samples, (std::vector<std::int16_t>{0, 127 * 256, -128 * 256}));
}

TEST(WavDecoder, SkipsUnknownChunksAndDropsATrailingPartialFrame) {
    std::string file = Wav16({5, 6, 7, 8}, 8000, 2);
    // A "LIST" chunk of odd size (padded) between the format and the data.
    const std::string list = std::string("LIST\x03\x00\x00\x00" "abc\x00", 12);
    // The RIFF header takes 12 bytes, the format chunk's header 8 and its body 16, so offset 36 is
    // where the data chunk begins. The inserted literal is split in two because "abc" straight
    // after \x00 would be read as more hex digits.
    file.insert(12 + 8 + 16, list);
    file.replace(4, 4, std::string("\x00\x00\x00\x00", 4));  // the RIFF size is not trusted
    std::string error;
    auto pcm = Engine::DecodeWav(file, error);
    ASSERT_TRUE(pcm) << error;
    EXPECT_EQ(pcm->samples, (std::vector<std::int16_t>{5, 6, 7, 8}));

    // A stereo 16-bit frame is 4 bytes, so 5 bytes hold one frame and one byte over.
    auto partial = Engine::DecodeWav(WavWithData(std::string("\x01\x00\x02\x00\x03", 5), 8000, 2, 16), error);
    ASSERT_TRUE(partial) << error;
    EXPECT_EQ(partial->Frames(), 1u);
}

TEST(WavDecoder, RefusesMalformedFilesWithAReason) {
    std::string lying = Wav16({1, 2}, 8000);
    // Two 16-bit samples are the last 4 bytes and their size field the 4 before them, hence size -
    // 8.
    lying.replace(lying.size() - 8, 4, std::string("\xff\xff\xff\x7f", 4));  // data size far past the end
    std::string noData = Wav16({1}, 8000);
    // Cuts the file at offset 36, right after the format chunk, so the data chunk is gone
    // altogether.
    noData.resize(12 + 8 + 16);
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", "", "is not a RIFF/WAVE file"},
        {"other format", "RIFF\x04\x00\x00\x00OGGS", "is not a RIFF/WAVE file"},
        {"no format", std::string("RIFF\x04\x00\x00\x00WAVE", 12), "has no format chunk"},
        {"no data", noData, "has no data chunk"},
        {"size past the end", lying, "past the end"},
        {"compressed", WavWithData("\x01\x02", 8000, 1, 16, 2), "is not uncompressed PCM"},
        {"24-bit", WavWithData("\x01\x02\x03", 8000, 1, 24), "24-bit"},
        {"six channels", WavWithData(std::string(12, '\0'), 8000, 6, 16), "6 channels"},
        {"rate 0", WavWithData("\x01\x02", 0, 1, 16), "sample rate of 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop so that a reason left by an earlier case cannot satisfy this
        // one.
        std::string error;
        EXPECT_FALSE(Engine::DecodeWav(c.bytes, error));
        // Only part of the message is matched, so its wording around the reason may change.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
