#include "content/models.h"

namespace Content {

void WriteModels(const std::filesystem::path& assets) {
  for (const char* folder : {"buildings", "maps", "models"})
    std::filesystem::create_directories(assets / folder);
}

}  // namespace Content
