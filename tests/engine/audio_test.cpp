/*
 * Tests playback by time and by level, and the loading of WAV files. Run moves time forward for
 * the first, while Heard pulls samples straight from the mixer for the second.
 */
#include "engine/audio/audio_source.h"
#include "engine/base/data_error.h"
#include "engine/base/files.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

class Audio : public Testing::EngineTest {
 protected:
  static AudioSource& SourceOfOneSecond() {
    auto clip = std::make_shared<AudioClip>();
    // As many samples as the rate make one second, and 16384 is half of the 16-bit range.
    clip->samples.assign(clip->sampleRate, 16384);
    auto& source = SceneObject::Create("Speaker").Add<AudioSource>();
    source.SetClip(clip);
    return source;
  }

  /// The level at the end of the next tenth of a second.
  static float Heard() { return Shared<Mixer>().Render(Mixer::kRenderRate / 10).back(); }
};

TEST_F(Audio, PlayingFollowsTheClipsLengthWithoutADevice) {
  AudioSource& source = SourceOfOneSecond();
  // Stops game time, which must not hold up the sound. At pitch 2 the second lasts half as long,
  // so it still plays at 0.45 and is over at 0.55.
  Time::SetScale(0);
  source.SetPitch(2);
  source.Play();
  Run(0.45f);
  EXPECT_TRUE(source.IsPlaying());
  Run(0.1f);
  EXPECT_FALSE(source.IsPlaying());

  source.SetLoop(true);
  // Turning the loop on doesn't restart a clip that has ended.
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  Run(3);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Audio, VolumeMuteAndStopReachTheMix) {
  // Comes before the source is made, since the source has to belong to the new application.
  app.emplace(Application::Settings{.audioOutput = AudioOutput::Memory});
  AudioSource& source = SourceOfOneSecond();
  source.Play();
  const float full = Heard();
  EXPECT_GT(full, 0.2f);

  source.SetVolume(0.5f);
  EXPECT_NEAR(Heard(), full / 2, 0.01f);
  source.SetMute(true);
  EXPECT_NEAR(Heard(), 0, 0.01f);
  source.SetMute(false);
  // The four readings use 0.4 seconds of the clip, so the last silence is due to this call and not
  // to the clip's end.
  source.Stop();
  EXPECT_NEAR(Heard(), 0, 0.01f);
}

TEST_F(Audio, AClipThatIsCutShortIsRefused) {
  const std::string name = "sounds/CLICK_BUTTON.wav";
  EXPECT_GT(LoadAudioClip(name)->Length(), 0.01);

  // Read before the application is replaced, as the new one looks for its assets in another
  // folder.
  const std::string whole = ReadFile(Resources::PathOf(name));
  app.emplace(Application::Settings{.assetFolder = data.Path()});
  // An empty file, one that ends inside the header, and one whose samples stop two bytes early.
  for (const size_t length : {size_t(0), size_t(30), whole.size() - 2}) {
    WriteFile(data / "short.wav", whole.substr(0, length));
    EXPECT_THROW(LoadAudioClip("short.wav"), DataError) << length;
  }
}

}  // namespace
}  // namespace Engine
