#include "presentation/led/led_display.h"

#include <optional>

#include "foundation/game_object_util.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/service.h"
#include "presentation/led/led_font.h"
#include "presentation/led/led_palette.h"
#include "session/layout/layout_root.h"

namespace {

/// The props that can carry the display; a prop bears its prefab's name.
constexpr std::array<std::string_view, 2> kCarriers{"led/wall", "led/sign"};
constexpr std::string_view kCellsChild = "Cells";

struct Show {
    std::vector<LedAnimation> Playlist;
    std::optional<LedAnimation> Queued;
    bool Paused = false;
    std::optional<LedAnimation> Current;
    int FrameIndex = 0;
    bool Finished = false;
    TriggerList Timers;
};

Show& TheShow() {
    return Service<Show>();
}

Ref<GameObject> FindCells() {
    for (const std::string_view name : kCarriers) {
        const Ref<GameObject> carrier = GameObjectUtil::FindChild(FindInLayout(names::kLayoutProps), name);
        if (const Ref<GameObject> cells = GameObjectUtil::FindChild(carrier, kCellsChild)) return cells;
    }
    return nullptr;
}

}  // namespace

void LedDisplay::Start() {
    // Neither the chain of steps nor the blackout of an earlier run may reach this one.
    Show& show = TheShow();
    show.Timers.Clear();
    show.FrameIndex = 0;
    show.Finished = show.Paused = false;

    const Ref<GameObject> cells = FindCells();
    if (!cells) return;
    LedPalette::BindCells(*cells);
    show.Playlist = LedFont::BuildPlaylist();
    PlayNext();
}

void LedDisplay::Update() {
    TheShow().Timers.Tick();
}

void LedDisplay::SetPaused(bool paused) {
    LedPalette::Blank();
    TheShow().Paused = paused;
}

void LedDisplay::Queue(const LedAnimation& item) {
    Log::Info("The LED display has an item queued");
    TheShow().Queued = item;
}

void LedDisplay::Pause(int ticks, bool blank) {
    Log::Info("The LED display pauses for {} ticks", ticks);
    TheShow().Paused = true;
    if (blank) LedPalette::Clear();
    Schedule(ticks, &Resume, Repeat::No);
}

void LedDisplay::Resume() {
    Log::Info("The LED display resumes");
    TheShow().Paused = false;
    Step();
}

void LedDisplay::PlayNext() {
    Show& show = TheShow();
    if (show.Playlist.empty()) return;
    if (show.Queued) {
        show.Current = std::exchange(show.Queued, std::nullopt);
    } else {
        PickRandom();
    }
    Step();
}

void LedDisplay::PickRandom() {
    const int colourSet = Random::Range(0, LedPalette::kColourSets);
    TheShow().Current = Random::Pick(TheShow().Playlist).Recolored(colourSet);
}

void LedDisplay::Step() {
    Show& show = TheShow();
    if (show.Paused || !show.Current) return;
    show.Finished = show.FrameIndex >= show.Current->FrameCount();
    if (show.Finished) {
        show.FrameIndex = 0;
        LedPalette::Clear();
        Schedule(GapTicks, &PlayNext, Repeat::No);
        return;
    }
    LedPalette::ShowFrame(show.Current->GetFrame(show.FrameIndex++));
    Schedule(show.Current->Interval, &Step, Repeat::No);
}

void LedDisplay::Schedule(int ticks, Callback action, Repeat repeat) {
    TheShow().Timers.Add(ticks, std::move(action), repeat);
}
