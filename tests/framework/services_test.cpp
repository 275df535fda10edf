#include "core/data/sound_data_so.h"
#include "framework/audio/music_handler.h"
#include "framework/audio/sound_handler.h"
#include "framework/audio/vibration_handler.h"
#include "framework/services/service_binding.h"
#include "framework/services/service_container.h"
#include "tests/framework/device_test.h"

namespace Testing {

// Kept outside the unnamed namespace, since the expected error messages spell out `Testing::IBell`
// and `Testing::Bell`, and a type inside it would have a longer name.
struct IBell {
  virtual ~IBell() = default;
};

struct Bell final : Component, IBell {
  using Interfaces = Implements<IBell>;
};

namespace {

using namespace Managers;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

struct Ringer final : Component {
  void OnCreate() override { bell = ServiceContainer::Scene().Get<IBell>(); }
  Ref<IBell> bell;
};

using Services = EngineTest;

TEST_F(Services, ASingleOneIsMadeOnceAndFoundUnderItsInterfaces) {
  ServiceContainer& container = ServiceContainer::Scene();
  const Ref<Bell> loose = container.Factory<Bell>(false);
  EXPECT_THAT(
      [&] { container.Get<Bell>(); },
      ThrowsMessage<std::invalid_argument>(StrEq("Get: Service of type Testing::Bell not registered")));

  const Ref<Bell> single = container.Factory<Bell>(true);
  EXPECT_NE(single, loose);
  EXPECT_EQ(container.Factory<Bell>(true), single);
  EXPECT_EQ(container.Get<IBell>().Get(), single.Get());
}

TEST_F(Services, OneWhoseOwnerIsGoneIsUnknownAndFreesItsKey) {
  ServiceContainer& container = ServiceContainer::Scene();
  SceneObject& gone = SceneObject::Create("Gone");
  container.Register<IBell>(Ref<Bell>(gone.Add<Bell>()));
  gone.Destroy();
  Step();
  EXPECT_FALSE(container.TryGet<IBell>());
  EXPECT_THAT(
      [&] { container.Get<IBell>(); },
      ThrowsMessage<std::invalid_argument>(StrEq("Get: Service of type Testing::IBell not registered")));

  const Ref<Bell> next = SceneObject::Create("Next").Add<Bell>();
  container.Register<IBell>(next);
  EXPECT_EQ(container.Get<IBell>().Get(), next.Get());
}

TEST_F(Services, ValuesAreCopiedAndAWrongTypeIsRefused) {
  ServiceContainer& container = ServiceContainer::Scene();
  // The refused binding must leave the key `int` free for the registration that follows.
  EXPECT_THROW(container.Register(typeid(int), Bind(*container.Factory<Bell>(false))), std::invalid_argument);
  container.Register<int>(5);
  EXPECT_EQ(*container.Get<int>(), 5);
}

TEST_F(Services, BindingsComeFirstAndTheFirstRegistrationStays) {
  const SceneObject& scene =
      Template("Scene", [](SceneObject& root) {
        // `Ringer` comes before the bells and their binding in the hierarchy, and still must find
        // a bell while it is being created.
        root.Add<Ringer>();
        const std::vector bells{Bind(root.Add<Bell>()), Bind(root.Add<Bell>())};
        root.AddChild("Bindings").Add<ServiceBinding>(bells, ServiceBinding::BindTypes::AllInterfaces);
      }).Instantiate();

  EXPECT_EQ(scene.Get<Ringer>().bell.Get(), scene.Find<Bell>());
  // `AllInterfaces` registers `IBell` but not `Bell` itself. Both bells claim that one key, so the
  // second is refused with the error below.
  EXPECT_FALSE(ServiceContainer::Scene().TryGet<Bell>());
  EXPECT_THAT(TakeErrors(), ElementsAre("Register: Service of type Testing::IBell already registered"));
}

class Feedback : public DeviceTest {
 protected:
  Feedback() {
    // 8000 samples at 8000 per second last 1 s, so the runs of 1.5 s and 2 s below outlast a clip
    // that doesn't loop.
    const AudioClip oneSecond{.samples = std::vector<int16_t>(8000), .sampleRate = 8000};
    for (const char* key : {"Shot", "BGM"})
      SoundDataSO::Instance().sounds.push_back({key, std::make_shared<AudioClip>(oneSecond)});
  }

  /// Whether each source plays.
  static std::vector<bool> Sources() {
    std::vector<bool> playing;
    for (const auto& child : ServiceContainer::Global().Object().Children())
      playing.push_back(child->Get<AudioSource>().IsPlaying());
    return playing;
  }
};

TEST_F(Feedback, SourcesAreReusedAndALoopOutlastsTheSwitch) {
  SoundHandler handler;
  ISoundHandler& sounds = handler;
  sounds.PlaySFX("Shot");
  sounds.PlaySFX("Shot", 1, true);
  sounds.PlaySFX("Unknown");
  Run(1.5f);
  EXPECT_THAT(Sources(), ElementsAre(false, true));
  sounds.PlaySFX("Shot");

  sounds.SetSoundOn(false);
  sounds.PlaySFX("Shot");
  // The shot before the switch reused the source that had ended; the one after it neither played
  // nor added a source.
  EXPECT_THAT(Sources(), ElementsAre(true, true));
  sounds.StopSFX("Shot");
  EXPECT_THAT(Sources(), ElementsAre(false, false));
}

TEST_F(Feedback, TheMusicOverrideHoldsAgainstTheSwitch) {
  const Ref<AudioSource> source = ServiceContainer::Global().Factory<AudioSource>(false);
  MusicHandler music(source);
  music.SetMusicOn(false);
  EXPECT_EQ(source->Volume(), 0);
  music.SetIsOverrideVolume(true);
  music.SetMusicOn(true);
  // The override keeps the volume at 0, but the switch is remembered and takes effect once the
  // override ends.
  EXPECT_EQ(source->Volume(), 0);
  music.SetIsOverrideVolume(false);
  EXPECT_EQ(source->Volume(), 0.5f);
  Run(2);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(Feedback, HapticsFollowTheirSwitch) {
  VibrationHandler vibration;
  for (const bool on : {true, false}) {
    vibration.SetVibrateOn(on);
    vibration.Haptic(HapticType::MediumImpact);
    vibration.TransientHaptic(1, 1);
    // Two haptics with the switch on make 2; the next two, with it off, leave the count at 2.
    EXPECT_EQ(device.hapticCount, 2);
  }
}

}  // namespace
}  // namespace Testing
