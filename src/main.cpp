/*
 * Starts the desktop program: the command line fills the options, which shape the window, the log
 * and the phone that the game runs on. The host then runs until it returns. Exceptions from any of
 * these steps are logged and shown by main, which then returns a failure code.
 */
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>

#include "app/boot.h"
#include "desktop/host/error_box.h"
#include "desktop/host/host.h"
#include "engine/base/log.h"

namespace {

using namespace Engine;

struct Options {
  std::filesystem::path dataFolder;
  Desktop::Window::Settings window{.title = "Brokkel"};
  bool offline = false;
  Brokkel::App::Options game;
};

// The parser keeps references to the options, so they must outlive the parse. A switch that isn't
// given leaves its default in place.
void Declare(CLI::App& commandLine, Options& options) {
  commandLine
      .add_option("--data", options.dataFolder, "Where the save and the log go (default: your data folder)")
      ->type_name("DIR");
  commandLine
      .add_option("--assets", options.window.assetFolder,
                  "Where the assets are (default: beside the program)")
      ->type_name("DIR");
  // Goes through a callback because the two numbers arrive as an array: 540x960 is split at the x,
  // and each part must lie between 100 and 8192.
  commandLine
      .add_option_function<std::array<int, 2>>(
          "--size", [&](const auto& size) { options.window.size = Int2(size[0], size[1]); },
          "The window's size, such as 540x960")
      ->delimiter('x')
      ->check(CLI::Range(100, 8192).description(""))
      ->type_name("WxH");
  commandLine.add_flag("--offline", options.offline, "Play as a phone without a network would");
  commandLine.add_flag("--debug-panel", options.game.debugPanel, "Show the debug panel");
}

void Play(const Options& options) {
  // Made first, since the phone takes its screen size and density from it, and so destroyed last.
  Desktop::Window window(options.window);
  const auto dataFolder =
      options.dataFolder.empty() ? Desktop::UserDataFolder("brokkel") : options.dataFolder;
  // An empty folder means that no log file is opened here.
  if (!dataFolder.empty()) Log::OpenFile(dataFolder / "brokkel.log");

  Desktop::Phone phone({.application = {.assetFolder = options.window.assetFolder,
                                        .dataFolder = dataFolder,
                                        .screenSize = window.View().size,
                                        .screenDpi = window.View().Dpi(),
                                        .seed = std::random_device()(),
                                        .audioOutput = AudioOutput::Device},
                        .offline = options.offline,
                        .opensLinks = true,
                        .sdkThread = true});
  Brokkel::App::Boot(options.game);
  Desktop::Host(window, phone).Run();
}

}  // namespace

int main(int argc, char** argv) try {
  Options options;
  CLI::App commandLine("Brokkel: shoot the building until it falls.");
  Declare(commandLine, options);
  // Returns from main by itself after a help request or a bad option, so those don't reach the
  // handler below.
  CLI11_PARSE(commandLine, argc, argv);
  Play(options);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  Log::Error("{}", error.what());
  Desktop::ShowErrorBox("Brokkel", error.what());
  return EXIT_FAILURE;
}
