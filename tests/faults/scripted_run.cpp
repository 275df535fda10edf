#include "tests/faults/scripted_run.h"

#include <chrono>
#include <thread>

#include <fmt/core.h>

#include "engine/graphics/camera.h"
#include "engine/scene/scenes.h"
#include "gameplay/level/gift_box.h"

namespace Testing {
namespace {

using Operation = FaultyVfs::Operation;

Runtime::GiftBox& Box() {
  return *Camera::Main()->Object().FindInChildren<Runtime::GiftBox>();
}

}  // namespace

ScriptedRun::~ScriptedRun() {
  game.reset();
  vfs.afterOperation = {};
}

void ScriptedRun::Boot() {
  const int64_t slept = vfs.AskedToSleep(mainThread);
  GameTest::Boot();
  game->onFrame.Subscribe(listener, [this](double) { OnFrame(); });
  // A start may wait for another program's lock, and the fault may end meanwhile.
  NoteLetGo();
  sleptBefore = vfs.AskedToSleep(mainThread);
  run.longestStartWait = std::max(run.longestStartWait, sleptBefore - slept);
}

void ScriptedRun::OnFrame() {
  ++run.frame;
  vfs.Pass(kFrameMicroseconds);
  NoteLetGo();
  const int64_t slept = vfs.AskedToSleep(mainThread);
  run.longestFrameWait = std::max(run.longestFrameWait, slept - std::exchange(sleptBefore, slept));
  if (recording) run.frames.emplace_back(Operations(), Progress::HeldByTheGame());
}

void ScriptedRun::NoteLetGo() {
  if (vfs.BeganAt() && !vfs.IsFailing() && !run.letGoFrame) run.letGoFrame = run.frame;
}

void ScriptedRun::Mark(const char* step) {
  run.steps.emplace_back(Operations(), step);
}

int64_t ScriptedRun::Operations() const {
  int64_t sum = 0;
  for (size_t kind = 0; kind < size_t(Operation::kCount); ++kind) sum += vfs.Count(Operation(kind));
  return sum;
}

void ScriptedRun::Until(const std::function<bool()>& done, std::string_view what, float seconds,
                        bool watching) {
  const auto closing = [&] {
    if (!watching && Ads().CardFormat()) game->Tap(Desktop::AdStage::CloseButton().Centre());
    for (const char* later : {"RateLater", "FeedbackLater"}) game->Tap(later);
    return done();
  };
  if (!game->RunUntil(closing, seconds))
    throw Stuck(what, fmt::format("in {} state {} consent {} card {} paused {}", Scenes::ActiveName(),
                                  Game::State() ? int(*Game::State()) : -1, Ads().IsAskingConsent(),
                                  Ads().CardFormat().has_value(), game->GetPhone().App().IsPaused()));
}

void ScriptedRun::Reach(std::string_view name) {
  Until([&] { return CanReach(name); }, name);
  game->Run(0.5f);
}

void ScriptedRun::Push(std::string_view name) {
  Reach(name);
  if (!game->Tap(name)) throw Stuck(name, "out of reach");
}

void ScriptedRun::BootToALevel() {
  Boot();
  run.secondBootFrame = run.frame;
  Until(
      [&] {
        if (Ads().IsAskingConsent()) game->Tap(Desktop::AdStage::AcceptButton().Centre());
        return Game::State().has_value();
      },
      "a level");
}

void ScriptedRun::Win() {
  Until([] { return Game::State().has_value(); }, "a level");
  // The first level begins without its screen.
  if (Game::State() == GameState::Prepare) Push("Start");
  Until([] { return Game::State() == GameState::Playing; }, "playing");
  game->Step(2);
  ReportDestroyed(0.9f);
}

void ScriptedRun::UntilLevel(int level) {
  Until([level] { return Game::Level() == level && Game::State() == GameState::Prepare; }, "the next level");
}

void ScriptedRun::PauseAndResume() {
  // The system ends the game while it is in the background; its files are looked at later.
  Mark("a pause");
  Pause& pause = run.pauses.emplace_back();
  pause.frame = run.frame;
  pause.noticed = !game->GetPhone().App().IsPaused();
  game->GetPhone().SetInBackground(true);
  pause.heldAtOnce = Progress::HeldByTheGame();
  CopySave(settings.dataFolder, pause.killedAtOnce.Path());
  game->Run(2);
  // The save retries on a thread of its own, by the clock on the wall. It needs a moment once the fault is
  // over, as when the game was paused already behind an advertisement.
  if (run.letGoFrame)
    std::this_thread::sleep_for(std::chrono::duration<float>(settings.saveTiming.retrySeconds * 1.5f));
  pause.held = Progress::HeldByTheGame();
  pause.killFrame = run.frame;
  CopySave(settings.dataFolder, pause.killed.Path());
  Mark("a resume");
  game->GetPhone().SetInBackground(false);
  game->Step(kHoldFrames + 5);
}

void ScriptedRun::Quit(Progress& held) {
  game->GetPhone().App().Quit();
  held = Progress::HeldByTheGame();
  game.reset();
}

void ScriptedRun::Play() {
  Mark("the first start");
  Boot();
  Until([&] { return Ads().IsAskingConsent(); }, "consent");
  game->Run(0.5f);
  Mark("the consent");
  game->Tap(Desktop::AdStage::AcceptButton().Centre());
  Mark("the first win");
  Win();
  UntilLevel(2);
  // The second level's lesson asks for an upgrade.
  Mark("the upgrade");
  Push("UpgradeDamage");
  Mark("the second win");
  Win();
  Push("NewGunClose");
  UntilLevel(3);
  Mark("the reward window");
  Win();
  Reach("RewardMultiply");
  game->Run(2);  // Advertisements keep their distance from each other.
  Push("RewardMultiply");
  Until([&] { return Ads().IsRewardEarned(); }, "the reward", 30, true);
  game->Tap(Desktop::AdStage::CloseButton().Centre());
  UntilLevel(4);
  Mark("the gift box");
  Push("Start");
  Until([] { return Game::State() == GameState::Playing; }, "playing");
  ReportDestroyed(0.5f);
  Until([] { return Box().GetState() == Runtime::GiftBox::State::Active; }, "the gift box", 40);
  Box().Explosion();
  // A pause soon after a held-back payment could be stored, with the player's record as it was.
  game->Step(kHoldFrames + 5);
  PauseAndResume();
  // A second pause with a newer record to store, which may be held back in the background.
  game->Run(1);
  PauseAndResume();
  Mark("the quit");
  run.firstQuitFrame = run.frame;
  Quit(run.atFirstQuit);
  CopySave(settings.dataFolder, quitted->Path());
  run.storedAtFirstQuit = SaveReader(quitted->Path() / "save.db").Read();
  Mark("the second start");
  BootToALevel();
  run.atSecondStart = Progress::HeldByTheGame();
  game->Run(0.5f);
  Mark("the second quit");
  run.secondQuitFrame = run.frame;
  Quit(run.atSecondQuit);
  run.finished = true;
}

std::optional<Stuck> ScriptedRun::PlayOnce(std::optional<FaultyVfs::Plan> plan) {
  game.reset();
  folder.emplace();
  quitted.emplace();
  settings.dataFolder = folder->Path();
  // Quick enough for a pause to wait for, and still slower than the few frames between a fault's end and the
  // pause that must store what it held back.
  settings.saveTiming.retrySeconds = kRetrySeconds;
  run = {};
  vfs.Reset(plan);
  std::optional<Stuck> stuck;
  try {
    Play();
  } catch (const Stuck& where) {
    stuck = where;
    game.reset();
  }
  vfs.LetGo();
  log.Take(Log::Level::Warning);
  return stuck;
}

void ScriptedRun::Count(const std::function<void(const Progress&)>& afterWrite) {
  clean = {};
  recording = true;
  vfs.afterOperation = [&](Operation operation, int64_t) {
    clean.operations.push_back(operation);
    if (operation == Operation::Write && afterWrite)
      afterWrite(run.frames.empty() ? Progress{} : run.frames.back().second);
  };
  const auto stuck = PlayOnce(std::nullopt);
  vfs.afterOperation = {};
  recording = false;
  ASSERT_FALSE(stuck) << stuck->what() << " " << stuck->detail;
  clean.run = std::move(run);
  for (const auto& [operations, held] : clean.run.frames) clean.spent.emplace(held.Upgrades(), held.Spent());
}

int64_t ScriptedRun::PlaceOf(FaultyVfs::Fault fault, int64_t nth) const {
  for (size_t i = 0; i < clean.operations.size(); ++i)
    if (FaultyVfs::CanFail(clean.operations[i], fault) && nth-- == 0) return int64_t(i);
  return -1;
}

Progress ScriptedRun::StoredBefore(int64_t place) const {
  Progress stored;
  for (const auto& [operations, held] : clean.run.frames) {
    if (operations > place) break;
    stored = held;
  }
  return stored;
}

std::string ScriptedRun::StepOf(int64_t place) const {
  std::string step;
  for (const auto& [operations, name] : clean.run.steps)
    if (operations <= place) step = name;
  return step;
}

}  // namespace Testing
