/*
 * Converts between PNG bytes and textures through the stb libraries, turning the row order over in
 * both directions. LoadTexture hands DecodePng to Resources as the loader for a name.
 */
#include "engine/graphics/texture.h"

#include <cstring>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/base/data_error.h"
#include "engine/base/files.h"
#include "engine/resources/resources.h"

namespace Engine {
namespace {

constexpr int kChannels = 4;

/// A PNG starts with its top row, a texture with its bottom one.
void CopyFlipped(const void* from, void* to, Int2 size) {
  const size_t rowBytes = size_t(size.x) * kChannels;
  for (int y = 0; y < size.y; ++y) {
    // Of 3 rows, row 0 is filled from row 2 and row 1 from row 1. The two buffers must not
    // overlap, as memcpy requires.
    std::memcpy(static_cast<char*>(to) + y * rowBytes,
                static_cast<const char*>(from) + (size.y - 1 - y) * rowBytes, rowBytes);
  }
}

std::shared_ptr<Texture> DecodePng(const std::string& name) {
  const std::filesystem::path file = Resources::PathOf(name);
  const std::string bytes = ReadFile(file);
  Int2 size;
  // stb allocates the pixels, so stbi_image_free has to release them, also when something below
  // throws. Asking for kChannels makes stb expand grey or RGB pictures to four channels, the
  // layout that CopyFlipped counts on.
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()), &size.x,
                            &size.y, nullptr, kChannels),
      stbi_image_free);
  if (!decoded) throw DataError(file, "expected a whole PNG picture");

  auto texture = std::make_shared<Texture>(size);
  CopyFlipped(decoded.get(), texture->EditPixels().data(), size);
  return texture;
}

}  // namespace

std::shared_ptr<const Texture> LoadTexture(const std::string& name) {
  return Resources::Load<Texture>(name, DecodePng);
}

std::string EncodePng(const Texture& texture) {
  std::vector<Color32> rows(texture.Pixels().size());
  CopyFlipped(texture.Pixels().data(), rows.data(), texture.Size());

  std::string bytes;
  // stb may hand over the file in several pieces, so each is added to the end.
  const auto append = [](void* out, void* data, int count) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data), count);
  };
  // The final 0 is the stride and tells stb that the rows are packed without gaps.
  stbi_write_png_to_func(append, &bytes, texture.Width(), texture.Height(), kChannels, rows.data(), 0);
  return bytes;
}

}  // namespace Engine
