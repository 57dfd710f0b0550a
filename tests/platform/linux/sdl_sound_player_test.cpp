// SdlSoundPlayer through SDL's disk audio driver, which writes what the
// device would play into a file.
#include "platform/linux/sdl_sound_player.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace mendrix::test {

using namespace linux_platform;
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

void put16(std::ofstream& out, uint16_t v) { out.put(char(v & 0xFF)).put(char(v >> 8)); }
void put32(std::ofstream& out, uint32_t v) {
    put16(out, uint16_t(v & 0xFFFF));
    put16(out, uint16_t(v >> 16));
}

// A 16-bit mono PCM sine tone.
void writeSineWav(const fs::path& path, double seconds) {
    const uint32_t rate = 22050;
    const uint32_t samples = uint32_t(seconds * rate);
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    put32(out, 36 + samples * 2);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, rate);
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, samples * 2);
    for (uint32_t i = 0; i < samples; ++i) {
        put16(out, uint16_t(int16_t(12000 * std::sin(2 * M_PI * 440 * i / rate))));
    }
}

std::vector<int16_t> readSamples(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<int16_t> samples;
    int16_t s;
    while (in.read(reinterpret_cast<char*>(&s), sizeof s)) samples.push_back(s);
    return samples;
}

int loudest(const std::vector<int16_t>& samples, size_t from, size_t to) {
    int peak = 0;
    for (size_t i = from; i < to && i < samples.size(); ++i) peak = std::max(peak, std::abs(int(samples[i])));
    return peak;
}

class SdlSoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/mendrix-sound-XXXXXX";
        dir_ = ::mkdtemp(pattern);
        writeSineWav(dir_ / "tone.wav", 2.0);
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", output().c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("SDL_AUDIODRIVER");
        ::unsetenv("SDL_DISKAUDIOFILE");
        fs::remove_all(dir_);
    }
    fs::path output() const { return dir_ / "device.raw"; }

    // The last tenth of a second the device played: 44.1 kHz stereo.
    static constexpr size_t kTail = 4410 * 2;

    fs::path dir_;
};

TEST_F(SdlSoundPlayerTest, PlaysAWaveFileNamedInAnyCaseAsynchronously) {
    {
        SdlSoundPlayer player;
        const auto before = std::chrono::steady_clock::now();
        player.play((dir_ / "TONE.WAV").string());
        // A player that waited for the sound would take its whole two seconds.
        EXPECT_LT(std::chrono::steady_clock::now() - before, 1500ms);
        std::this_thread::sleep_for(400ms);
    }
    const auto samples = readSamples(output());
    EXPECT_GT(loudest(samples, 0, samples.size()), 6000);
}

TEST_F(SdlSoundPlayerTest, ANameThatCannotPlayStopsTheSoundAndStaysSilent) {
    std::ofstream(dir_ / "text.wav") << "not a sound";
    fs::create_directories(dir_ / "folder.wav");
    ASSERT_EQ(::mkfifo((dir_ / "pipe.wav").c_str(), 0644), 0);
    for (const std::string name : {"missing.wav", "text.wav", "folder.wav", "pipe.wav", ""}) {
        {
            SdlSoundPlayer player;
            player.play((dir_ / "tone.wav").string());
            std::this_thread::sleep_for(300ms);
            player.play(name.empty() ? name : (dir_ / name).string());
            std::this_thread::sleep_for(300ms);
        }
        const auto samples = readSamples(output());
        ASSERT_GT(samples.size(), kTail) << name;
        EXPECT_GT(loudest(samples, 0, samples.size() - kTail), 6000) << name;
        EXPECT_EQ(loudest(samples, samples.size() - kTail, samples.size()), 0) << name;
        fs::remove(output());
    }
}

TEST_F(SdlSoundPlayerTest, StopSilencesThePlayingSound) {
    {
        SdlSoundPlayer player;
        player.play((dir_ / "tone.wav").string());
        std::this_thread::sleep_for(300ms);
        player.stop();
        std::this_thread::sleep_for(300ms);
    }
    const auto samples = readSamples(output());
    ASSERT_GT(samples.size(), kTail);
    EXPECT_EQ(loudest(samples, samples.size() - kTail, samples.size()), 0);
}

TEST_F(SdlSoundPlayerTest, StaysSilentWithoutAnAudioDevice) {
    ::setenv("SDL_AUDIODRIVER", "nonexistent", 1);
    SdlSoundPlayer player;
    player.play((dir_ / "tone.wav").string());
    player.play((dir_ / "tone.wav").string());
    player.stop();
    EXPECT_FALSE(fs::exists(output()));
}

}  // namespace
}  // namespace mendrix::test
