/*
 * A command-line tool that writes one kind of asset per run into a given folder. main describes
 * the commands first; app.parse then reads the arguments and runs the chosen command's callback,
 * so the writing itself happens inside the try block.
 */
#include <exception>
#include <map>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "content/models.h"
#include "content/sounds.h"
#include "engine/base/log.h"
#include "engine/resources/data_node.h"
#include "voxel/palette/color_edit_so.h"

namespace {

void WritePalette(const std::string& folder) {
  Engine::Log::SetTerminalLevel(Engine::Log::Level::Info);
  std::filesystem::create_directories(folder);
  ColorEditSO(folder, {}).GeneratePNG();
}

/// The clip file of each key, from the sound table.
std::map<std::string, std::string> ReadSoundTable(const std::string& file) {
  std::map<std::string, std::string> table;
  for (const auto& [key, clip] : Engine::DataNode::Load(file)["sounds"].Members()) table[key] = clip.Text();
  return table;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Makes Brokkel's generated assets.");
  app.require_subcommand(1);

  std::string folder;
  // The callbacks hold folder by reference because they are made before parsing fills it in. write
  // is copied, since the parameter is gone once addCommand returns.
  const auto addCommand = [&](const char* name, const char* summary, auto write) {
    CLI::App* command = app.add_subcommand(name, summary);
    command->add_option("DIR", folder, "The assets folder")->required();
    command->callback([&folder, write] { write(folder); });
  };
  addCommand("models", "Write the buildings, maps and guns, and their icons", Content::WriteModels);
  std::string table;
  addCommand("sounds", "Write the sound effects and the music that the sound table names",
             [&table](const std::string& assets) { Content::WriteSounds(assets, ReadSoundTable(table)); });
  app.get_subcommand("sounds")->add_option("TABLE", table, "The sound table, SoundDataSO.json")->required();
  addCommand("palette", "Write a colour palette texture and its cache", WritePalette);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // ParseError is a std::exception too, so it has to be caught first. exit prints the message,
    // or the help that was asked for, and gives the exit code.
    return app.exit(error);
  } catch (const std::exception& error) {
    fmt::print(stderr, "brokkel-content: {}\n", error.what());
    return 1;
  }
  return 0;
}
