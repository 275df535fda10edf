#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "desktop/host/letterbox.h"
#include "desktop/phone.h"
#include "engine/base/files.h"
#include "engine/render/renderer.h"

struct SDL_Window;

namespace Desktop {

/// A window that shows a phone's screen. Only one exists at a time. To look at a phone without a display:
///
///     Window window({.offscreen = true});
///     window.SaveScreenshot(phone, "screen.png");
class Window {
 public:
  struct Settings {
    std::string title;
    std::optional<Engine::Int2>
        size;  ///< In the desktop's units. None: a portrait one that fits the display.
    std::filesystem::path assetFolder = Engine::ProgramFolder() / "assets";
    bool offscreen = false;  ///< Nothing appears, and no display is needed.
  };

  /// Throws std::runtime_error, worded for the player, if there is no display or no OpenGL ES 3.
  explicit Window(const Settings& settings);

  Letterbox View() const { return Letterbox::Inside(PixelSize()); }

  /// In the desktop's units, which on a dense screen are larger than pixels.
  Engine::Vec2 Size() const;

  /// From fractions of the window, measured from its top left, to pixels of the view.
  Engine::Vec2 ToView(Engine::Vec2 fraction) const;

  /// Steps the phone and shows the frame. A game that is paused or covered is drawn as it stands.
  void RunFrame(Phone& phone, float seconds);

  /// The phone's screen as it is now, at the size that the phone believes it has.
  std::unique_ptr<Engine::Texture> Capture(const Phone& phone);
  void SaveScreenshot(const Phone& phone, const std::filesystem::path& pngFile);

 private:
  /// Keeps SDL's video running.
  struct Video {
    explicit Video(bool offscreen);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
  };

  Engine::Int2 PixelSize() const;
  void DrawStandIns(const Phone& phone);

  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
  Engine::Renderer renderer;
  Engine::DrawList standIns;
};

}  // namespace Desktop
