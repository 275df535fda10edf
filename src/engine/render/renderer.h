#pragma once

#include <filesystem>
#include <memory>

#include "engine/graphics/draw_list.h"

namespace Engine {

/// Draws the running application with OpenGL ES 3.0, into a picture of the screen's size. The host keeps a
/// context current for as long as it exists.
class Renderer {
 public:
  /// Throws DataError if a shader is missing or malformed.
  explicit Renderer(const std::filesystem::path& assetFolder);
  ~Renderer();

  /// Starts a new picture with what the cameras see and the overlays paint. It changes nothing in the game,
  /// so it may be called while that is paused.
  void DrawScene();

  /// Adds sprites, given in screen pixels, on top of the picture.
  void DrawOnTop(const DrawList& list);

  /// Puts the picture in the window with its bottom left at `corner`, and black around it.
  void Present(Int2 corner);

  /// How long a whole frame kept the host busy. A processor that can't keep up is spared the smooth edges.
  void NoteFrameTime(float seconds);

  std::unique_ptr<Texture> ReadBack() const;

 private:
  class Pipeline;

  std::unique_ptr<Pipeline> pipeline;
};

}  // namespace Engine
