#include "desktop/host/window.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include <SDL.h>

namespace Desktop {

using namespace Engine;

namespace {

constexpr int kUsualHeight = 960;
constexpr Int2 kSmallest{135, 240};

template <class T>
T* RequireGraphics(T* made) {
  if (made == nullptr)
    throw std::runtime_error(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());
  return made;
}

/// 9:16, with room left for the title bar.
Int2 SizeThatFitsDisplay() {
  // With 1040 usable units of height, 936 is below the usual 960, so the window is 526 × 936. If
  // the display can't be asked, it is 540 × 960.
  SDL_Rect room{};
  const int height =
      SDL_GetDisplayUsableBounds(0, &room) == 0 ? std::min(kUsualHeight, room.h * 9 / 10) : kUsualHeight;
  return {height * 9 / 16, height};
}

SDL_Window* OpenWindow(const Window::Settings& settings) {
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before either.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The renderer has its own.

  const Int2 size = settings.size.value_or(SizeThatFitsDisplay());
  SDL_Window* window = RequireGraphics(
      SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  SDL_SetWindowMinimumSize(window, kSmallest.x, kSmallest.y);
  return window;
}

/// Left to itself, SDL would fall back on a driver that shows nothing. Wayland's library prints a complaint
/// of its own if it is tried outside a session. SDL_VIDEODRIVER still has the last word.
const char* VisibleDrivers() {
  return SDL_getenv("XDG_RUNTIME_DIR") != nullptr ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
}

}  // namespace

Window::Video::Video(bool offscreen) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, VisibleDrivers());
  // The override priority beats SDL_VIDEODRIVER, which the plain hint above gives way to.
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    // A constructor that throws gets no destructor call, so what SDL had started is ended here.
    SDL_Quit();
    throw std::runtime_error("There is no display to open a window on: set DISPLAY or WAYLAND_DISPLAY");
  }
}

Window::Video::~Video() {
  SDL_Quit();
}

// The members are built in the order of their declaration, since each needs the one before: video,
// window, context, renderer. They go in reverse, also when a later one throws.
Window::Window(const Settings& settings)
    : video(settings.offscreen),
      window(OpenWindow(settings), SDL_DestroyWindow),
      context(RequireGraphics(SDL_GL_CreateContext(window.get())), SDL_GL_DeleteContext),
      renderer(settings.assetFolder) {
  // Wait for the display, but not when the frame is already late, where the driver can tell.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

Vec2 Window::Size() const {
  Int2 size;
  SDL_GetWindowSize(window.get(), &size.x, &size.y);
  return size;
}

Vec2 Window::ToView(Vec2 fraction) const {
  // Flips y, then moves the origin to the view's corner. In a window of 1000 × 800 pixels the view
  // is 600 wide and starts at x 200, so (0.5, 0.25) becomes (500, 600) and then (300, 600). Points
  // on the bars fall outside the view.
  return Vec2(fraction.x, 1 - fraction.y) * Vec2(PixelSize()) - Vec2(View().corner);
}

void Window::RunFrame(Phone& phone, float seconds) {
  const auto start = std::chrono::steady_clock::now();
  bool drawn = false;
  const Tracked thisFrame;
  phone.App().OnDraw().Subscribe(thisFrame, [&] {
    renderer.DrawScene();
    drawn = true;
  });
  phone.Step(seconds);
  if (!drawn) renderer.DrawScene();

  DrawStandIns(phone);
  renderer.Present(View().corner);
  SDL_GL_SwapWindow(window.get());
  // The time runs through the swap, so it includes any wait for the display there.
  renderer.NoteFrameTime(std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count());
}

std::unique_ptr<Texture> Window::Capture(const Phone& phone) {
  renderer.DrawScene();
  DrawStandIns(phone);
  return renderer.ReadBack();
}

void Window::SaveScreenshot(const Phone& phone, const std::filesystem::path& pngFile) {
  WriteFile(pngFile, EncodePng(*Capture(phone)));
}

Int2 Window::PixelSize() const {
  Int2 size;
  SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
  return size;
}

void Window::DrawStandIns(const Phone& phone) {
  // The list is kept between frames, so without this the earlier overlays would pile up.
  standIns.Clear();
  phone.DrawOverlay(standIns);
  renderer.DrawOnTop(standIns);
}

}  // namespace Desktop
