/*
 * Opens the game's window through SDL and runs the main loop in it. Each pass of the loop asks the
 * pacer how many frames are due, hands SDL's events to the engine and the devices, steps the
 * engine, applies what changed in Display and paints once. Display is the shared state: the
 * desktop's sizes and the measured draw rate are written to it, and the wanted window settings are
 * read from it. The window stays hidden until the first step has set those.
 */
#include "platform/sdl/window.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "platform/core/engine.h"
#include "platform/core/frame_pacer.h"
#include "platform/core/log.h"
#include "platform/render/display.h"
#include "platform/sdl/input_devices.h"
#include "platform/sdl/scene_painter.h"
#include "platform/services/open_url.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// SDL's video and devices, for as long as this exists.
class VideoSystem {
public:
    VideoSystem() {
        // Left to itself SDL falls back to a driver that shows nothing, and the game would run unseen.
        if (!IsSet("SDL_VIDEODRIVER")) {
            if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY"))
                throw NoDisplayError("there is no display to open a window on");
            // Hints about the driver count only when set before the video subsystem starts. On a
            // Wayland desktop X11 is still tried first, with Wayland as the fallback.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        }
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // SDL holds the screen saver off by default. Leaving it on matches the initial
        // `keepAwake`, which is false.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw NoDisplayError(std::string("cannot open the display: ") + SDL_GetError());
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("Playing without pads: {}", SDL_GetError());
        SDL_InitSubSystem(SDL_INIT_SENSOR);
    }
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_Quit(); }
};

template <class T>
T* Checked(T* made) {
    // A throw here leaves the constructor's member list, so the members already made are destroyed
    // and SDL is shut down again.
    if (!made) throw NoDisplayError(std::string("cannot open a window: ") + SDL_GetError());
    return made;
}

void DescribeDesktop(Display& display) {
    display.hasWindow = true;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) display.desktop = {mode.w, mode.h};
    display.resolutions.clear();
    // SDL lists the largest first, once for each refresh rate.
    for (int index = SDL_GetNumDisplayModes(0) - 1; index >= 0; --index) {
        if (SDL_GetDisplayMode(0, index, &mode) != 0) continue;
        const Resolution size{mode.w, mode.h};
        // Walking backwards puts the smallest first, and equal sizes arrive side by side, so
        // comparing with the last entry is enough: 1920x1080 at 144 and at 60 Hz goes in once.
        if (display.resolutions.empty() || display.resolutions.back() != size) display.resolutions.push_back(size);
    }
    if (display.resolutions.empty()) display.resolutions.push_back(display.desktop);
}

void ShowIcon(SDL_Window& window, const SpriteFrame& icon) try {
    if (!icon) return;
    Image sheet = icon.sheet->ReadPixels();
    const PixelRect& area = icon.Data().source;
    // The surface borrows the sheet's pixels, so `sheet` has to outlive it. The pitch is that of
    // the whole sheet, which cuts the icon out without copying: a sheet 256 pixels wide has 1024
    // bytes a row, however narrow the icon.
    const SdlHandle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        &sheet.At(area.x, area.y), area.width, area.height, 32, sheet.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw std::runtime_error(SDL_GetError());
    SDL_SetWindowIcon(&window, surface.get());
} catch (const std::exception& failure) {
    Log::Warning("The window has no icon: {}", failure.what());
}

}  // namespace

class Window::Implementation {
public:
    Implementation(Engine& engine, const std::string& title, const SpriteFrame& icon)
        : engine(engine),
          window(Checked(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          Display::kDefaultSize.width, Display::kDefaultSize.height,
                                          SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI))),
          renderer(Checked(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC))),
          painter(std::in_place, *renderer),
          devices(*window) {
        SDL_SetWindowMinimumSize(window.get(), kViewWidth, kViewHeight);
        ShowIcon(*window, icon);
        DescribeDesktop(display);
        Service<UrlOpener>().open = [](const std::string& address) { SDL_OpenURL(address.c_str()); };
    }

    void Run() {
        // The first frame applies the player's settings, so the window appears at its proper size.
        engine.Step();
        FollowDisplay();
        SDL_ShowWindow(window.get());

        FramePacer pacer;
        for (Clock::time_point last = Clock::now(); !engine.QuitRequested();) {
            const Clock::time_point now = Clock::now();
            // `last` moves on even when no frame is due, so only the pacer can remember the part
            // of a frame that has passed.
            const int frames = pacer.FramesDue(Seconds(now - std::exchange(last, now)).count());
            if (frames == 0) {
                std::this_thread::sleep_for(Seconds(pacer.SecondsUntilNextFrame()));
                continue;
            }
            for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
            // Frames that have piled up share one picture: 3 due means three steps and one Draw.
            // The events were handled first, so the first of these steps already sees them.
            for (int frame = 0; frame < frames && !engine.QuitRequested(); ++frame) engine.Step();
            FollowDisplay();
            Draw(now);
        }
    }

private:
    void Handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            engine.RequestQuit();
        } else if (event.type == SDL_RENDER_DEVICE_RESET) {
            // The device has lost its textures, so the painter goes with its whole cache, and the
            // new one loads them again as they are drawn.
            painter.emplace(*renderer);
        } else if (event.type != SDL_WINDOWEVENT) {
            devices.Handle(event);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                   event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            engine.SetFocused(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        }
    }

    void FollowDisplay() {
        // exchange stores the new value and returns the old one, so SDL is called only on a
        // change, and the field already holds the new state in that call.
        if (std::exchange(fullScreen, display.IsFullScreen()) != display.IsFullScreen())
            SDL_SetWindowFullscreen(window.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        // In full screen the exchange is skipped, so a size asked for meanwhile stays pending
        // until the window is back. That is why full screen is settled first.
        if (!fullScreen && std::exchange(sizeRequests, display.SizeRequests()) != display.SizeRequests()) Resize();
        if (std::exchange(cursorVisible, display.cursorVisible) != display.cursorVisible)
            SDL_ShowCursor(cursorVisible ? SDL_ENABLE : SDL_DISABLE);
        if (std::exchange(keepAwake, display.keepAwake) != display.keepAwake)
            keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        if (std::exchange(verticalSync, display.verticalSync) != display.verticalSync)
            SDL_RenderSetVSync(renderer.get(), verticalSync ? 1 : 0);
    }

    void Resize() {
        const Resolution wanted = display.WindowSize();
        const int monitor = std::max(0, SDL_GetWindowDisplayIndex(window.get()));
        // Starting from the wanted size leaves `fit` at 1 when the query fails. Otherwise the
        // smaller share wins and keeps the shape: 1600x900 in a room of 1280x810 gives 0.8, hence
        // 1280x720.
        SDL_Rect room{0, 0, wanted.width, wanted.height};
        SDL_GetDisplayUsableBounds(monitor, &room);
        const float fit =
            std::min({1.0F, static_cast<float>(room.w) / wanted.width, static_cast<float>(room.h) / wanted.height});
        const Resolution size{RoundToInt(wanted.width * fit), RoundToInt(wanted.height * fit)};
        Resolution present;
        SDL_GetWindowSize(window.get(), &present.width, &present.height);
        // Leaves a window that the player has moved where it is, instead of centring it again.
        if (size == present) return;
        SDL_SetWindowSize(window.get(), size.width, size.height);
        SDL_SetWindowPosition(window.get(), SDL_WINDOWPOS_CENTERED_DISPLAY(monitor),
                              SDL_WINDOWPOS_CENTERED_DISPLAY(monitor));
    }

    void Draw(Clock::time_point now) {
        if (now - countingSince >= Seconds(1)) {
            display.drawRate = std::exchange(drawn, 0);
            countingSince = now;
        }
        // The rate is counted before this return, so it drops to 0 while the window is out of
        // sight.
        if (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) return;
        painter->Paint();
        SDL_RenderPresent(renderer.get());
        ++drawn;
        if (lastDrawn) display.drawInterval = static_cast<float>(Seconds(now - *lastDrawn).count());
        lastDrawn = now;
    }

    Engine& engine;
    Display& display = Display::GetInstance();
    // The order of these members matters: the window needs SDL running, the renderer needs the
    // window and the painter the renderer. Destruction runs the other way.
    VideoSystem video;
    SdlHandle<SDL_Window> window;
    SdlHandle<SDL_Renderer> renderer;
    std::optional<ScenePainter> painter;
    InputDevices devices;

    // What of Display has been applied.
    int sizeRequests = -1;
    bool fullScreen = false;
    bool cursorVisible = true;
    bool keepAwake = false;
    bool verticalSync = true;

    Clock::time_point countingSince = Clock::now();
    std::optional<Clock::time_point> lastDrawn;
    int drawn = 0;
};

Window::Window(Engine& engine, const std::string& title, const SpriteFrame& icon)
    : implementation(std::make_unique<Implementation>(engine, title, icon)) {}

Window::~Window() = default;

void Window::Run() {
    implementation->Run();
}
