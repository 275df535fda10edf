/*
 * Checks type filters, type names stored across a restart, and event bindings, with a few small
 * local types. Each test declares the types it needs as it runs, because a name resolves only
 * after its type has been declared in the current run.
 */
#include "framework/types/event_bus.h"
#include "framework/types/serializable_type.h"
#include "framework/types/type_filter.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace Brokkel;
using TypeRegistry::Declare;
using Types = EngineTest;

template <class T>
struct IHolder {
  virtual ~IHolder() = default;
  virtual T Held() const = 0;
};

struct Box : IHolder<int> {
  using Interfaces = Implements<IHolder<int>>;
  int Held() const override { return 1; }
};

struct Crate : Box {};

template <class T>
struct BoxOf : Box {};

struct Scored : IEvent {
  int points = 0;
};

TEST_F(Types, AFilterTakesOnlyConcretePlainDescendants) {
  const TypeInfo& crate = Declare<Crate, Box>();
  // Built from the float holder, yet it takes Crate, which holds an int: the argument of the
  // generic interface does not count.
  const TypeFilterAttribute holders(Declare<IHolder<float>>());
  EXPECT_TRUE(holders.Filter(crate));
  EXPECT_FALSE(holders.Filter(Declare<IHolder<int>>()));
  EXPECT_FALSE(holders.Filter(Declare<BoxOf<int>, Box>()));
  EXPECT_FALSE(holders.Filter(Declare<Scored>()));
  EXPECT_TRUE(TypeExtensions::InheritsOrImplements(Declare<Crate>(), Declare<Box>()));
  EXPECT_FALSE(TypeExtensions::InheritsOrImplements(Declare<Box>(), crate));
}

TEST_F(Types, AStoredNameResolvesInTheNextRun) {
  const std::string stored = SerializableType(Declare<Box>()).Save();
  Reboot();

  // Box is not declared again yet, so loading clears the type but keeps the text, and saving gives
  // it back unchanged.
  SerializableType field(Declare<Scored>());
  field.Load(stored);
  EXPECT_EQ(field.Type(), nullptr);
  EXPECT_EQ(field.Save(), stored);

  const TypeInfo& box = Declare<Box>();
  field.Load(stored);
  // An empty name reports an error and leaves the resolved type in place.
  field.Load("");
  EXPECT_EQ(field.Type(), &box);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Type  not found"));
}

TEST_F(Types, ABindingHearsEachEventOnceUntilItLeaves) {
  using Bus = EventBus<Scored>;
  std::string heard;
  const EventHandler<const Scored&> note = [&](const Scored& event) {
    heard += std::to_string(event.points);
  };
  EventBinding<Scored> binding([&] { heard += '!'; });
  binding.Add(note);

  Bus::Register(binding);
  Bus::Register(binding);
  // This temporary binding is gone before the first event, so its handler must stay silent.
  Bus::Register(EventBinding<Scored>([&] { heard += "gone"; }));
  Bus::Raise({.points = 7});
  // Points 7 gave "7!"; without the note, points 8 adds only "!", and points 9 comes after the
  // binding has left.
  binding.Remove(note);
  Bus::Raise({.points = 8});
  Bus::Deregister(binding);
  Bus::Raise({.points = 9});
  EXPECT_EQ(heard, "7!!");
}

}  // namespace
}  // namespace Testing
