/*
 * Plays the game through with nobody at it and turns the outcome into an exit code. The command
 * line fills one Options, which sets up the game, the player, the log and perhaps a photographer.
 * A run is either so many levels won, or a spell of random input and then one level. Errors are
 * captured from before the game starts until after it is gone, and a run that leaves an unexpected
 * one fails.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "engine/base/log.h"
#include "tests/playthrough/monkey.h"
#include "tests/playthrough/photographer.h"

namespace {

using namespace Testing;
using Testing::Game;

struct Options {
  Game::Settings game;
  int levels = 0;
  float monkeySeconds = 0;
  std::filesystem::path shots;
  std::filesystem::path report;
};

void Declare(CLI::App& commandLine, Options& options) {
  CLI::Option_group& task = *commandLine.add_option_group("Task");
  task.add_option("--levels", options.levels, "Win so many levels")->check(CLI::PositiveNumber);
  task.add_option("--monkey", options.monkeySeconds, "Misbehave for so many seconds, then win a level")
      ->check(CLI::PositiveNumber);
  // Exactly one of the two must be given, so levels stays 0 in a monkey run and monkeySeconds
  // stays 0 in the other.
  task.require_option(1);

  commandLine.add_option("--seed", options.game.seed, "The same seed gives the same run");
  commandLine.add_option("--data", options.game.dataFolder,
                         "Go on from the save in this folder (default: keep none)");
  commandLine.add_option("--assets", options.game.assetFolder, "Where the assets are");
  commandLine.add_option("--shots", options.shots, "Save screenshots in this folder");
  commandLine.add_option("--report", options.report, "Write each level's figures to this JSON file");
  // With 'x' as the delimiter, 540x960 arrives as size[0] = 540 and size[1] = 960.
  commandLine
      .add_option_function<std::array<int, 2>>(
          "--size", [&](const auto& size) { options.game.screenSize = Int2(size[0], size[1]); },
          "The screen's size, such as 540x960")
      ->delimiter('x');
}

void Print(const LevelLog::Level& level) {
  fmt::print(
      "level {:2}  {:6} voxels  rank {}  {:5.1f} s  load {:5.1f} ms  frame p50 {:4.2f} p99 {:4.2f} max "
      "{:5.2f} ms at {:5.1f} s ({}, bodies {}, new {})  {:3.0f} MB\n",
      level.number, level.voxels, level.rank, level.seconds, level.loadMs, level.FrameMs(50),
      level.FrameMs(99), level.FrameMs(100), level.worst.second, NameOf(level.worst.state),
      level.worst.bodies, level.worst.newBodies, level.residentMb);
  std::fflush(stdout);
}

void WinLevels(int count, Player& player, const LevelLog& log) {
  for (int i = 0; i < count; ++i) {
    player.WinLevel();
    const std::vector<LevelLog::Level> played = log.Played();
    // Searched from the back, so that a level begun after the win would be passed over. Nothing is
    // printed if none is won.
    const auto won =
        std::find_if(played.rbegin(), played.rend(), [](const auto& level) { return level.won; });
    if (won != played.rend()) Print(*won);
  }
}

/// The kit reports an advertisement that fails as an error, and the monkey makes them fail.
std::vector<std::string> UnexpectedErrors(const Options& options, const Log::Capture& log) {
  std::vector<std::string> errors = log.Lines(Log::Level::Error);
  // In a run without the monkey the same message still counts.
  if (options.monkeySeconds > 0)
    std::erase_if(errors,
                  [](const std::string& error) { return error.starts_with("App open ad failed to"); });
  return errors;
}

void Play(const Options& options, const Log::Capture& errors) {
  std::optional<Photographer> photographer;
  if (!options.shots.empty()) photographer.emplace(options.game, options.shots);

  Game game(options.game);
  Player player(game, options.game.seed);
  const LevelLog log(game);
  if (photographer) photographer->Follow(game, player, log);

  Log::Guard("Playthrough", [&] {
    const int firstLevel = Game::Level();
    if (options.monkeySeconds > 0) Monkey(game, options.game.seed).Play(options.monkeySeconds);
    // A monkey run has levels at 0, which max turns into the one level to win.
    WinLevels(std::max(options.levels, 1), player, log);
    Monkey::CheckProgressIsSound(firstLevel);
  });
  // Runs while the game still exists. main asks for the errors again afterwards, so one logged
  // during shutdown isn't in the report but still fails the run.
  if (!options.report.empty()) WriteFile(options.report, log.ToJson(UnexpectedErrors(options, errors)));
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App commandLine(
      "Plays Brokkel by touch alone, faster than real time. Fails if it gets stuck or an error is logged.");
  Declare(commandLine, options);
  // Returns from main at once on a bad option or --help, before anything is started.
  CLI11_PARSE(commandLine, argc, argv);

  const Log::Capture errors(Log::Level::Error);
  Log::SetTerminalLevel(Log::Level::Silent);
  Log::Guard("Playthrough", [&] { Play(options, errors); });

  const std::vector<std::string> unexpected = UnexpectedErrors(options, errors);
  for (const std::string& error : unexpected)
    fmt::print(stderr, "error (seed {}): {}\n", options.game.seed, error);
  return unexpected.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
