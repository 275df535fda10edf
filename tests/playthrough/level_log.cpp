/*
 * Records load time, frame times, play time and memory for each level and writes them as JSON. The
 * constructor subscribes NoteFrame to the game's frames. When NoteFrame finds no live controller
 * it has BeginLevel open a new entry; later frames add to the last one. Played() and ToJson() then
 * read the collected entries.
 */
#include "tests/playthrough/level_log.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "core/interfaces/supply.h"
#include "engine/base/numbers.h"
#include "engine/scene/world.h"
#include "voxel/body/voxel_object.h"
#include "voxel/body/voxel_object_manager.h"

namespace Testing {
namespace {

double ResidentMb() {
  double pages = 0;
  double resident = 0;
  // The figures are counted in pages and the second is the resident size: 25600 pages of 4096
  // bytes make 100 MB. If the file cannot be read, the result is 0.
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// NameOf indexes this by the value of the state, so the order must match GameState.
constexpr std::array kStateNames{"Prepare", "SetupCamera", "Playing", "End"};

}  // namespace

std::string_view NameOf(GameState state) {
  return kStateNames.at(size_t(state));
}

double LevelLog::Level::FrameMs(double percentile) const {
  std::vector<float> sorted = frameMs;
  std::ranges::sort(sorted);
  // Takes the sample at the rounded down position: for 200 frames, the 99th percentile is index
  // 199 * 99 / 100 = 197. The percentile must lie within 0 to 100, or the index leaves the list.
  return sorted.empty() ? 0 : sorted[size_t(double(sorted.size() - 1) * percentile / 100)];
}

LevelLog::LevelLog(Game& game) {
  game.onFrame.Subscribe(*this, [this](double ms) { NoteFrame(ms); });
}

std::vector<LevelLog::Level> LevelLog::Played() const {
  std::vector<Level> played = levels;
  // NoteFrame sets the rank during play, so a rank of 0 marks a level that was loaded but not
  // played.
  std::erase_if(played, [](const Level& level) { return level.rank == 0; });
  return played;
}

std::string LevelLog::ToJson(const std::vector<std::string>& errors) const {
  auto rows = nlohmann::ordered_json::array();
  for (const Level& level : Played()) {
    rows.push_back({{"level", level.number},
                    {"won", level.won},
                    {"voxels", level.voxels},
                    {"seconds", RoundTo(level.seconds, 1)},
                    {"load_ms", RoundTo(level.loadMs, 1)},
                    {"frame_ms_p50", RoundTo(level.FrameMs(50), 3)},
                    {"frame_ms_p99", RoundTo(level.FrameMs(99), 3)},
                    {"frame_ms_max", RoundTo(level.FrameMs(100), 3)},
                    {"worst_frame",
                     {{"at_s", RoundTo(level.worst.second, 2)},
                      {"state", NameOf(level.worst.state)},
                      {"bodies", level.worst.bodies},
                      {"new_bodies", level.worst.newBodies},
                      {"destroyed", RoundTo(level.worst.destroyed, 3)}}},
                    {"rss_mb", RoundTo(level.residentMb, 1)}});
  }
  // Error texts may hold invalid UTF-8; the handler replaces such bytes where the default would
  // throw.
  return nlohmann::ordered_json{{"levels", rows}, {"errors", errors}}.dump(
      2, ' ', false, nlohmann::json::error_handler_t::replace);
}

void LevelLog::NoteFrame(double ms) {
  if (!Game::State()) return;
  // The frame that brings in a new scene counts as its load time and stays out of the frame times.
  if (!controller) return BeginLevel(ms);

  Level& level = levels.back();
  if (Game::State() == GameState::Playing && !Application::Current().IsPaused()) {
    level.seconds += Time::Delta();
    level.rank = Game::Global<IGunStats>()->Source().rank;
  }
  level.sinceLoad += Time::Delta();
  // Done in each state, also before the first screen is over, so that the difference covers one
  // frame. From 3 bodies to 10 gives 7 new ones; a drop counts as 0.
  const int before = std::exchange(bodies, BodiesNow());
  // The quiet frames of the first screen would only water the percentiles down.
  if (Game::State() != GameState::Prepare) {
    level.frameMs.push_back(float(ms));
    if (ms > level.worst.ms) {
      level.worst = {.ms = float(ms),
                     .second = level.sinceLoad,
                     .state = *Game::State(),
                     .bodies = bodies,
                     .newBodies = std::max(bodies - before, 0),
                     .destroyed = destroyedShare};
    }
  }
  // The exchange lets only the first frame of the end state read the memory.
  if (Game::State() == GameState::End && !std::exchange(level.won, true)) level.residentMb = ResidentMb();
}

int LevelLog::BodiesNow() const {
  const VOX::VoxelObjectMasterInfo* building = voxels ? voxels->GetMasterInfo(buildingId) : nullptr;
  return building != nullptr ? int(building->Components.size()) : 0;
}

void LevelLog::BeginLevel(double loadMs) {
  controller = Game::InScene<IGameStateController>();
  const auto* building = Shared<World>().Root().FindInChildren<VOX::VoxelObject>();
  voxels = Game::InScene<VOX::VoxelObjectManager>();
  // Must be set, like `voxels`, before BodiesNow() uses it. The count taken there keeps the
  // building's first bodies from being reported as new.
  buildingId = building != nullptr ? building->MasterId() : -1;
  bodies = BodiesNow();
  levels.push_back({.number = Game::Level(),
                    .voxels = building != nullptr ? building->VoxelStartSize() : 0,
                    .loadMs = loadMs});

  destroyedShare = 0;
  // The manager belongs to the scene, so each level needs a subscription of its own, and the share
  // of the last level is cleared first.
  Game::InScene<VOX::VoxelObjectManager>()->OnUpdatePercentDestroy.Subscribe(
      *this, [this](float share) { destroyedShare = share; });
}

}  // namespace Testing
