/*
 * Opens an SDL window with an OpenGL ES 3 context, passes its events to Input and shows the
 * pictures. Engine::Run calls PumpEvents ahead of each batch of frames and Draw inside the last of
 * them. Between the two stands Screen, which FollowSize keeps at the window's size in pixels and
 * Draw reads. An offscreen window skips the events and the swap but shares the rest.
 */
#include "engine/app/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/app/WindowEvents.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/widget/InputField.h"

namespace pomble {
namespace {

constexpr int kMinWidth = 480;
constexpr int kMinHeight = 270;

/// How long ago the process started, from the kernel's record of it, in milliseconds; to the kernel's tick.
double MillisecondsSinceLaunch() {
  std::ifstream stat("/proc/self/stat");
  std::string line;
  std::getline(stat, line);
  // The start time is the 22nd field, and the command's name (the 2nd) ends at the last parenthesis.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  // Reads and drops fields 3 to 21, which leaves the 22nd for startTicks.
  for (int index = 3; index < 22 && fields >> field; ++index) {
  }
  unsigned long long startTicks = 0;
  fields >> startTicks;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  // The kernel counts start times from boot, so the clock must as well. At 100 ticks a second,
  // 5000 ticks are 50 s, and a clock at 50.4 s gives 400 ms.
  return (now.tv_sec + now.tv_nsec / 1e9 - static_cast<double>(startTicks) / sysconf(_SC_CLK_TCK)) * 1e3;
}

// To be called right after the SDL call that failed, as a later one may replace the error text.
[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({}).", what, SDL_GetError()));
}

// Keeps SDL running for as long as it lives. The hints have to be set before SDL_Init, which picks
// the driver by them.
class Video {
 public:
  explicit Video(bool offscreen) {
    if (offscreen) {
      // The override priority beats the environment variable, so offscreen stays offscreen.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      // SDL would otherwise turn SIGINT and SIGTERM into quit events, which PumpEvents does not
      // read when offscreen.
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
      // Left to itself, SDL would fall back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                              SDL_HINT_DEFAULT);
    }
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Keeps SDL from asking the X11 compositor to step aside for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  }
  Video(const Video&) = delete;
  ~Video() { SDL_Quit(); }
};

SDL_Window* Open(const WindowOptions& options) {
  // The attributes must be set before the window is created, because its pixel format is chosen
  // from them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  // This kind of full screen keeps the desktop's resolution.
  if (options.fullscreen && !options.offscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
  if (!window) Fail("The game needs OpenGL ES 3, and no window with it could be opened");
  return window;
}

/// Mesa's driver never frees its globals, so unloading it with the window would leak them.
void KeepDriverLoaded() {
  std::string driver;
  const auto find = [](dl_phdr_info* library, size_t, void* found) {
    if (std::string_view(library->dlpi_name).ends_with("_dri.so"))
      *static_cast<std::string*>(found) = library->dlpi_name;
    // Zero tells dl_iterate_phdr to go on to the next library.
    return 0;
  };
  dl_iterate_phdr(find, &driver);
  // RTLD_NOLOAD loads nothing new; it only finds the library already in memory, so that
  // RTLD_NODELETE can pin it there.
  if (!driver.empty()) dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

SDL_GLContext CreateContext(SDL_Window* window) {
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) Fail("The game needs OpenGL ES 3, which the graphics driver does not offer");
  // Has to wait for the context, since the search only sees drivers that are already loaded.
  KeepDriverLoaded();
  return context;
}

bool IsFullscreenKey(const SDL_Event& event) {
  return event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT);
}

}  // namespace

struct Window::State {
  explicit State(const WindowOptions& options)
      : isOffscreen(options.offscreen),
        video(options.offscreen),
        window(Open(options), SDL_DestroyWindow),
        context(CreateContext(window.get()), SDL_GL_DeleteContext) {}

  /// In the desktop's units, which the mouse has too.
  Vec2 size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return Vec2(width, height);
  }

  // Works in pixels, which can outnumber the units of size() on a dense display. An empty size is
  // ignored, so Screen keeps the last usable one.
  void FollowSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    const Vec2 pixels(width, height);
    if (width > 0 && height > 0 && pixels != Screen::windowSize()) Screen::SetWindowSize(pixels);
  }

  void ToggleFullscreen() const {
    // The desktop kind of full screen includes this bit, so the test recognises it.
    const bool isFullscreen = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window.get(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }

  /// The input method is on only while a field has the keyboard, and shows its candidates beside that field.
  void FollowTextField() const {
    const Ref<InputField> field = InputField::focused();
    // Acts only when focus and input method disagree, so the calls below run on a change and not
    // at every pump.
    if (static_cast<bool>(field) == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (!field) return SDL_StopTextInput();
    const auto toWindow = [&](Vec2 local) {
      const Vec2 viewport = Camera::main().WorldToViewport(field->node().ToWorld(local));
      // The viewport's y runs upwards and the window's downwards: 0.25 in a window 720 high
      // becomes 540 from the top.
      return Vec2{viewport.x, 1 - viewport.y} * size();
    };
    const Vec2 low = toWindow(field->node().rect().min), high = toWindow(field->node().rect().max);
    // After the flip the rectangle's maximum has the smaller y, so it gives the top edge.
    const SDL_Rect place{RoundToInt(low.x), RoundToInt(high.y), RoundToInt(high.x - low.x), RoundToInt(low.y - high.y)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&place);
  }

  bool isOffscreen;
  bool hasShown = false;
  // The order from here on matters. Members are destroyed in reverse, so the renderer ends while
  // its context exists, then the context, the window and SDL itself.
  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
  SceneRenderer renderer;
  WindowEvents events;
};

Window::Window(const WindowOptions& options) : mState(std::make_unique<State>(options)) {
  if (!options.offscreen) {
    SDL_SetWindowMinimumSize(mState->window.get(), kMinWidth, kMinHeight);
    // Makes the swap in Draw wait for the display's refresh.
    SDL_GL_SetSwapInterval(1);
  }
  // Gives Screen a size before the first frame, offscreen too, where PumpEvents never gets to do
  // so.
  mState->FollowSize();
}

Window::~Window() = default;

bool Window::PumpEvents() {
  // Never reports a closed window, so Engine::Run then ends only through Engine::Quit.
  if (mState->isOffscreen) return true;
  mState->FollowTextField();
  bool isOpen = true;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      // The queue is still emptied after this, and the caller learns of it from the result.
      isOpen = false;
    } else if (IsFullscreenKey(event)) {
      // Repeats from a held key are swallowed here too, so the window does not flip back and forth
      // and Input never sees them.
      if (!event.key.repeat) mState->ToggleFullscreen();
    } else if (std::optional<InputEvent> input = mState->events.Translate(event, mState->size())) {
      Input::Push(std::move(*input));
    }
  }
  // Comes after the events, which may have resized the window, so the frames that follow see the
  // new size.
  mState->FollowSize();
  return isOpen;
}

void Window::Draw() {
  const int width = RoundToInt(Screen::windowSize().x), height = RoundToInt(Screen::windowSize().y);
  if (mState->isOffscreen) return mState->renderer.DrawOffscreen(width, height);
  // Only the drawing stops while minimized; the frame's logic has already run.
  if (mState->events.isMinimized()) return;
  mState->renderer.DrawToWindow(width, height);
  SDL_GL_SwapWindow(mState->window.get());
  if (!std::exchange(mState->hasShown, true)) {
    Log::Info("Showed the first picture {:.0f} ms after the launch.", MillisecondsSinceLaunch());
  }
}

int Window::lastDrawCalls() const { return mState->renderer.lastDrawCalls(); }

}  // namespace pomble
