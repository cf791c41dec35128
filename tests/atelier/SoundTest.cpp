// Sounds: AIFF files are read with libsndfile.

#include "AtelierFixture.h"

#include "platform/qt/SoundPlayer.h"

#include <sndfile.h>

#include <cmath>
#include <fstream>

namespace atelier_test {
namespace {

std::vector<std::int16_t> writeAiff(const std::filesystem::path& file) {
    std::vector<std::int16_t> samples;
    // 882 values, left and right interleaved, make 441 stereo frames, or 20 ms at 22050 Hz. The
    // amplitude of 8000 fits in 16 bits.
    for (int i = 0; i < 2 * 441; ++i)
        samples.push_back(static_cast<std::int16_t>(8000 * std::sin(i * 0.05)));
    SF_INFO info{};
    info.samplerate = 22050;
    info.channels = 2;
    info.format = SF_FORMAT_AIFF | SF_FORMAT_PCM_16;
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    // EXPECT and an if, as ASSERT cannot be used in a function that returns a value.
    EXPECT_NE(out, nullptr) << sf_strerror(nullptr);
    if (out) {
        // This call counts frames, not values: 882 / 2 = 441.
        sf_writef_short(out, samples.data(), static_cast<sf_count_t>(samples.size() / 2));
        // Closing completes the file before the test reads it back.
        sf_close(out);
    }
    return samples;
}

TEST(Sound, AnAiffFileReadsAsItsSamples) {
    Folder folder;
    const std::vector<std::int16_t> samples = writeAiff(folder.path() / "Pop.aiff");
    std::string error;
    const std::optional<platform::Sound> sound =
        platform::readSound(folder.path() / "Pop.aiff", &error);
    ASSERT_TRUE(sound) << error;
    EXPECT_EQ(sound->rate, 22050);
    EXPECT_EQ(sound->channels, 2);
    // Exact equality holds because 16-bit PCM stores the values without loss.
    EXPECT_EQ(sound->samples, samples);
}

TEST(Sound, AFileThatIsNoSoundSaysWhy) {
    Folder folder;
    std::ofstream(folder.path() / "Bruit.aiff") << "pas un son";
    std::string error;
    EXPECT_FALSE(platform::readSound(folder.path() / "Bruit.aiff", &error));
    EXPECT_NE(error.find("Bruit.aiff"), std::string::npos);
    // The same string is used again, but only this second call can put "absent.aiff" in it.
    EXPECT_FALSE(platform::readSound(folder.path() / "absent.aiff", &error));
    EXPECT_NE(error.find("absent.aiff"), std::string::npos);
}

} // namespace
} // namespace atelier_test
