/*
 * Checks shared asset loading across threads, the wording of data errors and the printing of
 * rounded numbers. Only the loading test runs on the engine fixture, as it needs Step to complete
 * background loads and Reboot to start afresh.
 */
#include "engine/resources/resources.h"

#include "engine/base/data_error.h"
#include "engine/base/numbers.h"
#include "engine/resources/data_node.h"
#include "engine/timing/tasks.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using ResourceThreads = Testing::EngineTest;

TEST_F(ResourceThreads, ABackgroundLoadIsSharedWithLaterLoadsAndCarriesItsError) {
  // The asset's text names the thread that built it, so comparing strings shows where the loader
  // ran.
  Resources::SetLoader<std::string>([](const std::string& name) -> std::shared_ptr<std::string> {
    if (name == "broken") throw DataError(name, "is broken");
    return name == "absent" ? nullptr
                            : std::make_shared<std::string>(Tasks::IsMainThread() ? "main" : "background");
  });
  const auto good = Resources::LoadAsync<std::string>("good");
  const auto absent = Resources::LoadAsync<std::string>("absent");
  const auto broken = Resources::LoadAsync<std::string>("broken");
  EXPECT_TRUE(good.KeepWaiting());
  Step();

  EXPECT_EQ(*good.Asset(), "background");
  // Compares pointers, not texts: a second run of the loader here would make another string,
  // reading "main".
  EXPECT_EQ(Resources::Load<std::string>("good"), good.Asset());
  EXPECT_EQ(absent.Asset(), nullptr);
  EXPECT_THROW(broken.Asset(), DataError);

  // Null after the restart shows that neither the asset nor the loader set above carries over.
  Reboot();
  EXPECT_EQ(Resources::Load<std::string>("good"), nullptr);
}

TEST(DataNode, ErrorsNameTheFileTheFieldAndWhatWasExpected) {
  // List positions count from 0. The cut-off text is 10 bytes long, so byte 11 is one past its
  // end.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"guns": [{"rank": 1}, {"rank": 0}]})",
       "a.json: guns[1].rank: expected a whole number of at least 1"},
      {R"({"guns": [{"rank": 1.5}]})", "a.json: guns[0].rank: expected a whole number of at least 1"},
      {R"({"guns": [{}]})", "a.json: guns[0].rank: expected a value, but there is none"},
      {R"({"guns": 3})", "a.json: guns: expected a list"},
      {R"({"guns": [)", "a.json: expected JSON, but it goes wrong at byte 11"},
  };
  for (const auto& [text, message] : cases) {
    const auto read = [text = text] {
      for (const DataNode& gun : DataNode::Parse(text, "a.json")["guns"].Items()) gun["rank"].Int(1);
    };
    EXPECT_THAT(read, testing::ThrowsMessage<DataError>(testing::StrEq(message)));
  }
}

TEST(Numbers, TextsAreShortestAndRoundingIsToEven) {
  EXPECT_EQ(NumberText(0.1f), "0.1");
  EXPECT_EQ(NumberText(100000.0), "100000");
  // 0.25 is exactly halfway in binary, so the tie goes to the even 0.2, not to 0.3.
  EXPECT_EQ(NumberText(RoundTo(0.25, 1)), "0.2");
  // -0.4 rounds to negative zero, which must print without its sign.
  EXPECT_EQ(NumberText(RoundTo(-0.4)), "0");
}

}  // namespace
}  // namespace Engine
