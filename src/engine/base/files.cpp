/*
 * Reads and replaces whole files, reporting failure by exceptions. WriteFile fills a ".part" file
 * beside the target and renames it into place only once WriteToDisk has succeeded, so a failed
 * write leaves the old contents alone.
 */
#include "engine/base/files.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <unistd.h>

#include "engine/base/data_error.h"

namespace Engine {
namespace {

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

bool WriteToDisk(const std::filesystem::path& file, std::string_view bytes) {
  const File stream(std::fopen(file.c_str(), "wb"));
  // Empty contents skip `fwrite`, which would return 0 and look like a failure. `fflush` must
  // precede `fsync`, which only sees what has left the stream's buffer.
  return stream && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1) &&
         std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
}

}  // namespace

std::string ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) throw DataError(file, "can't be read: " + error.message());

  std::string bytes(size, '\0');
  const File stream(std::fopen(file.c_str(), "rb"));
  if (!stream || std::fread(bytes.data(), 1, size, stream.get()) != size) {
    throw DataError(file, "can't be read: " + std::generic_category().message(errno));
  }
  return bytes;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  const std::filesystem::path draft = file.string() + ".part";
  if (WriteToDisk(draft, bytes) && std::rename(draft.c_str(), file.c_str()) == 0) return;

  // Kept before `unlink`, which may overwrite it.
  const int cause = errno;
  unlink(draft.c_str());
  throw std::system_error(cause, std::generic_category(), file.string() + " can't be written");
}

std::filesystem::path ProgramFolder() {
  // Linux links this path to the running executable, so the working folder doesn't matter.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace Engine
