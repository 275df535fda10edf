#include "engine/scene/scene_object.h"
#include "engine/timing/time.h"
#include "framework/tools/flashlight_plugin.h"
#include "framework/tools/fps_counter.h"
#include "framework/tools/get_text_csv.h"
#include "framework/utilities/markers.h"
#include "tests/framework/device_test.h"
#include "tests/support/loopback_server.h"

namespace Testing {
namespace {

using Tools = DeviceTest;
using Table = std::vector<std::vector<std::string>>;

/// Sends every request to a server on loopback, whatever its host.
struct LocalWeb final : Platform::Web {
  std::shared_ptr<Platform::WebRequest> Get(const std::string& url, float limitSeconds) override {
    return curl.Get(server.Url(url.substr(url.find('/', url.find('.')))), limitSeconds);
  }
  std::shared_ptr<Platform::WebRequest> Post(const std::string&, const Form&, float) override {
    return nullptr;
  }

  LoopbackServer server;
  Desktop::CurlWeb curl;
};

TEST_F(Tools, ASheetIsSplitIntoItsFields) {
  // Blank lines vanish, and a trailing comma leaves an empty field. Quoted fields keep their
  // commas and line breaks. Doubled quotes become one, even in a field without quotes around it,
  // and full-width punctuation gets spaces.
  const std::vector<std::pair<std::string, Table>> cases{{"a, b \r\n\r\nc,\n", {{"a", "b"}, {"c", ""}}},
                                                         {"\"a,\nb\",c", {{"a,\nb", "c"}}},
                                                         {R"("say ""hi""","""")", {{"say \"hi\"", "\""}}},
                                                         {R"("",a,"")", {{"", "a", ""}}},
                                                         {R"(a""b,5" nail)", {{"a\"b", "5\" nail"}}},
                                                         {"a。b（c）d", {{"a。 b （c） d"}}},
                                                         {" \n", {}}};
  for (const auto& [text, expected] : cases) {
    Table table;
    for (const std::string& line : GetTextCSV::GetLines(text)) table.push_back(GetTextCSV::GetColumns(line));
    EXPECT_EQ(table, expected) << text;
  }
}

TEST_F(Tools, OnlyAWholeEditAddressGivesAnExportAddress) {
  const std::string start = "https://docs.example.com/spreadsheets/d/";
  const std::string id(44, 'x');
  EXPECT_EQ(GetTextCSV::FixUrlV2(start + id + "/edit#gid=12"),
            "https://docs.example.com/spreadsheets/export?format=csv&id=" + id + "&gid=12");
  // Refused are an empty address, one without a `gid`, and one whose id has 41 characters instead
  // of 44.
  for (const std::string& url :
       {std::string(), start + id + "/edit", start + id.substr(3) + "/edit#gid=12"}) {
    EXPECT_THROW(GetTextCSV::FixUrlV2(url), std::invalid_argument) << url;
  }
}

TEST_F(Tools, ALoadEndsWithItsDownload) {
  LocalWeb web;
  Platform::Provide<Platform::Web>(web);
  GetTextCSV sheet;
  const RoutineHandle load =
      SceneObject::Create("Host").Add<AsyncProcessor>().Start(sheet.LoadCSVByUrlTask_IE(
          "https://docs.example.com/spreadsheets/d/" + std::string(44, 'x') + "#gid=3"));
  // The server hasn't answered yet, so the load must still be waiting after three frames.
  Step(3);
  EXPECT_TRUE(load.IsRunning());

  EXPECT_THAT(web.server.Answer(200, "a,b"), testing::StartsWith("GET /spreadsheets/export?format=csv&id=x"));
  while (load.IsRunning()) Step();
  EXPECT_EQ(sheet.result->Result().body, "a,b");
}

TEST_F(Tools, TheTorchIsSwitchedOnTheAndroidSide) {
  const auto& torch = SceneObject::Create("Torch").Add<FlashlightPlugin>();
  torch.TurnOn();
  torch.TurnOff();
  EXPECT_THAT(device.androidCalls,
              testing::ElementsAre("com.example.brokkel.Torch.on", "com.example.brokkel.Torch.off"));
}

TEST_F(Tools, TheFrameRateHoldsWhileGameTimeStandsStill) {
  const auto& counter = SceneObject::Create("Counter").Add<FpsCounter>();
  Step();
  for (const auto& [scale, text] : {std::pair(0.0f, "FPS: 60"), std::pair(1.0f, "FPS: 25")}) {
    Time::SetScale(scale);
    // Frames of 0.04 s make 25 per second. With game time at scale 0 the text stays at 60, and at
    // scale 1 the ten frames are enough to bring it to 25.
    for (int i = 0; i < 10; ++i) app->Step(0.04f);
    EXPECT_EQ(counter.Text(), text);
  }
}

}  // namespace
}  // namespace Testing
