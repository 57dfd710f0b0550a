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

// What the device has played so far, read again until `enough` holds for it
// or a bound that only a hung device reaches has passed.
template <typename Enough>
std::vector<int16_t> waitForOutput(const fs::path& file, Enough enough) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    for (;;) {
        auto samples = readSamples(file);
        if (enough(samples) || std::chrono::steady_clock::now() >= deadline) return samples;
        std::this_thread::sleep_for(20ms);
    }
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

    // A second of the device's output, and the last tenth of a second of it:
    // 44.1 kHz stereo.
    static constexpr size_t kSecond = 44100 * 2;
    static constexpr size_t kTail = kSecond / 10;
    // Longer than any stall of a busy machine, so that a sound that stops on
    // its own is not taken for one that was stopped.
    static constexpr int kLongSeconds = 30;

    fs::path longTone() const { return dir_ / "long.wav"; }

    // Plays the long tone and waits until the device sounds it; gives the
    // samples read then, empty when it does not sound.
    std::vector<int16_t> startLongTone(SdlSoundPlayer& player) const {
        writeSineWav(longTone(), kLongSeconds);
        player.play(longTone().string());
        auto samples = waitForOutput(output(), [](const auto& s) { return loudest(s, 0, s.size()) > 6000; });
        if (loudest(samples, 0, samples.size()) <= 6000) samples.clear();
        return samples;
    }

    // Waits, after a request that should silence the long tone, until the
    // device has been silent for a tenth of a second, and a tenth more to see
    // it stay so. True when that silence came before the tone would have
    // ended by itself.
    ::testing::AssertionResult silencedEarly(size_t sounding) const {
        const size_t end = sounding + kLongSeconds * kSecond;
        const auto silent = [](const auto& s) {
            return s.size() > kTail && loudest(s, s.size() - kTail, s.size()) == 0;
        };
        auto samples = waitForOutput(output(), [&](const auto& s) { return silent(s) || s.size() > end; });
        if (!silent(samples) || samples.size() > end)
            return ::testing::AssertionFailure() << "the tone played on over " << samples.size() << " samples";
        const size_t quiet = samples.size() - kTail;
        samples = waitForOutput(output(), [&](const auto& s) { return s.size() >= quiet + 2 * kTail; });
        if (samples.size() < quiet + 2 * kTail) return ::testing::AssertionFailure() << "the device stopped playing";
        if (loudest(samples, quiet, samples.size()) != 0) return ::testing::AssertionFailure() << "it sounded again";
        return ::testing::AssertionSuccess();
    }

    fs::path dir_;
};

TEST_F(SdlSoundPlayerTest, PlaysAWaveFileNamedInAnyCaseAsynchronously) {
    SdlSoundPlayer player;
    player.play((dir_ / "TONE.WAV").string());
    // A player that waited for the sound would return with all of it played.
    EXPECT_LT(readSamples(output()).size(), 2 * kSecond);
    const auto samples = waitForOutput(output(), [](const auto& s) { return loudest(s, 0, s.size()) > 6000; });
    EXPECT_GT(loudest(samples, 0, samples.size()), 6000);
}

TEST_F(SdlSoundPlayerTest, ANameThatCannotPlayStopsTheSoundAndStaysSilent) {
    std::ofstream(dir_ / "text.wav") << "not a sound";
    fs::create_directories(dir_ / "folder.wav");
    ASSERT_EQ(::mkfifo((dir_ / "pipe.wav").c_str(), 0644), 0);
    for (const std::string name : {"missing.wav", "text.wav", "folder.wav", "pipe.wav", ""}) {
        {
            SdlSoundPlayer player;
            const auto sounding = startLongTone(player);
            ASSERT_FALSE(sounding.empty()) << name;
            player.play(name.empty() ? name : (dir_ / name).string());
            EXPECT_TRUE(silencedEarly(sounding.size())) << name;
        }
        fs::remove(output());
    }
}

TEST_F(SdlSoundPlayerTest, StopSilencesThePlayingSound) {
    SdlSoundPlayer player;
    const auto sounding = startLongTone(player);
    ASSERT_FALSE(sounding.empty());
    player.stop();
    EXPECT_TRUE(silencedEarly(sounding.size()));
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
