#include <exception>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "content/models.h"
#include "content/sounds.h"

int main(int argc, char** argv) {
  CLI::App app("Makes Brokkel's generated assets.");
  app.require_subcommand(1);

  std::string folder;
  const auto addCommand = [&](const char* name, const char* summary, auto write) {
    CLI::App* command = app.add_subcommand(name, summary);
    command->add_option("DIR", folder, "The assets folder")->required();
    command->callback([&folder, write] { write(folder); });
  };
  addCommand("models", "Write the buildings, maps and guns, and their icons", Content::WriteModels);
  addCommand("sounds", "Write the sound effects and the music", Content::WriteSounds);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  } catch (const std::exception& error) {
    fmt::print(stderr, "brokkel-content: {}\n", error.what());
    return 1;
  }
  return 0;
}
