/*
 * Checks the synthesised sounds by measuring their samples, and the score player, looping and WAV
 * encoding by exact values. MakeSounds supplies every clip by key, and WriteSounds must find
 * exactly those keys in the table that names the files. Peak and BassShare turn a signal into one
 * number, so that loudness and depth can be compared. The exact tests use signals of a few
 * samples, with durations given as multiples of one sample.
 */
#include "content/sounds.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/sounds/effects.h"
#include "content/sounds/mastering.h"
#include "content/sounds/score.h"
#include "tests/support/temp_folder.h"

namespace Content::Sounds {
namespace {

// The largest distance from zero on either side. The sound must have at least one sample, as
// minmax needs one.
float Peak(const Signal& sound) {
  const auto [low, high] = std::ranges::minmax(sound.samples);
  return std::max(-low, high);
}

/// The share of a sound's energy below 200 Hz.
double BassShare(const Signal& sound) {
  // Sums the squares of the samples. The 0.0 makes the sum run in double, which a long clip of
  // floats needs to stay exact enough.
  const auto energy = [](const std::vector<float>& s) {
    return std::inner_product(s.begin(), s.end(), s.begin(), 0.0);
  };
  return energy(sound.LowPass(Steady(200)).samples) / energy(sound.samples);
}

TEST(Sounds, AreAudibleUnclippedCentredAndFreeOfClicks) {
  const auto clips = MakeSounds();
  EXPECT_EQ(clips.size(), 18u);
  for (const auto& [key, clip] : clips) {
    SCOPED_TRACE(key);
    const std::vector<float>& s = clip.samples;
    EXPECT_GT(Peak(clip), 0.15f);
    EXPECT_LT(Peak(clip), 0.9f);
    // The mean of the samples: a sound that sits off the zero line would show here.
    EXPECT_NEAR(std::accumulate(s.begin(), s.end(), 0.0) / s.size(), 0, 0.002);
    const bool loops = key == "BGM" || key == "IdleHelicopter";
    // A looping clip has to join its own start, so its ends are compared with each other. The
    // others must begin and end at silence.
    EXPECT_NEAR(s.front(), loops ? s.back() : 0, loops ? 0.005 : 0.0001);
    if (!loops) {
      EXPECT_NEAR(s.back(), 0, 0.0001);
    }
  }
}

TEST(Sounds, AreWrittenWhereTheirTableSaysAndOnlyForAWholeTable) {
  std::map<std::string, std::string> table;
  for (const auto& [key, clip] : MakeSounds()) table[key] = "noises/" + key + ".wav";
  const Testing::TempFolder assets;
  WriteSounds(assets.Path(), table);
  for (const auto& [key, file] : table) EXPECT_TRUE(std::filesystem::exists(assets / file)) << key;

  // One key short, and one too many.
  std::map<std::string, std::string> lacking = table;
  lacking.erase("BGM");
  std::map<std::string, std::string> stray = table;
  stray["Gong"] = "noises/Gong.wav";
  // Each message must name the key at fault, whether the table lacks it or has it in excess.
  for (const auto& [wrong, key] : {std::pair(lacking, "BGM"), {stray, "Gong"}}) {
    EXPECT_THAT([&] { WriteSounds(assets.Path(), wrong); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(key)));
  }
}

TEST(Sounds, HigherRanksAreDeeperAndLonger) {
  for (auto gun : {MachineGunShot, RocketLaunch}) {
    for (int rank = 2; rank <= 4; ++rank) {
      EXPECT_GT(BassShare(gun(rank)), BassShare(gun(rank - 1))) << rank;
      EXPECT_GT(gun(rank).Seconds(), gun(rank - 1).Seconds()) << rank;
    }
  }
}

TEST(Sounds, LoopCarriesItsTailIntoItsStart) {
  // The loop is three samples long, so the tail 10, 20 is added to the first two: 1 + 10 = 11 and
  // 2 + 20 = 22.
  EXPECT_EQ((Signal{{1, 2, 3, 10, 20}}.Looped(3.0 / kSampleRate).samples), (std::vector<float>{11, 22, 3}));
}

TEST(Sounds, ScorePlacesNotesHoldsRestsAndChords) {
  // Plays a note as a flat level equal to its rounded pitch, so the samples can be read as notes.
  const Instrument pitchAsLevel = [](double pitch, double seconds) {
    return Signal{std::vector<float>(SampleCount(seconds), static_cast<float>(std::round(pitch)))};
  };
  // Each step lasts one sample. The dash holds A4 for a second one, the dot is silent, the bar
  // takes no time, and the chord adds 110 and 220 to 330.
  EXPECT_EQ(Play(pitchAsLevel, 1.0 / kSampleRate, "A4 - . | C4 F#5 A2+A3").samples,
            (std::vector<float>{440, 440, 0, 262, 740, 330}));
  EXPECT_THROW(Play(pitchAsLevel, 0.1, "C4 H4"), std::invalid_argument);
}

TEST(Sounds, EncodeAsMono16BitWav) {
  using namespace std::string_literals;
  // Two samples make 4 data bytes and a RIFF size of 36 + 4 = 0x28. The sample 0.25 becomes 8192,
  // or 0x2000, and -2 is held at -1, which is stored as -32767, or 0x8001.
  EXPECT_EQ(EncodeWav(Signal{{0.25f, -2}}),
            "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xac\0\0\x88\x58\1\0\2\0\x10\0"
            "data\4\0\0\0\0\x20\1\x80"s);
}

}  // namespace
}  // namespace Content::Sounds
