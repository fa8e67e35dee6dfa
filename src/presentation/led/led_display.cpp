/*
 * Plays LED items as a chain of one-shot timers. Start binds the cells and calls PlayNext, which
 * chooses an item and hands over to Step; Step shows a frame and schedules itself, and after the
 * last frame it schedules PlayNext instead. The timers advance only in Update, and all functions
 * share the one Show. A pause breaks the chain, because Step then returns without scheduling
 * anything.
 */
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
    std::vector<LedAnimation> playlist;
    std::optional<LedAnimation> queued;
    bool paused = false;
    std::optional<LedAnimation> current;
    int frameIndex = 0;
    bool finished = false;
    TriggerList timers;
};

Show& TheShow() {
    return Service<Show>();
}

Ref<GameObject> FindCells() {
    // The first carrier with a cells child wins, in the order of the list.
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
    show.timers.Clear();
    show.frameIndex = 0;
    show.finished = show.paused = false;

    const Ref<GameObject> cells = FindCells();
    // Without a full set of cells nothing is scheduled. An item queued before Start is kept and
    // plays first.
    if (!cells || !LedPalette::BindCells(cells)) return;
    show.playlist = LedFont::BuildPlaylist();
    PlayNext();
}

void LedDisplay::Update() {
    TheShow().timers.Tick();
}

void LedDisplay::SetPaused(bool paused) {
    LedPalette::Blank();
    TheShow().paused = paused;
}

void LedDisplay::Queue(const LedAnimation& item) {
    Log::Info("The LED display has an item queued");
    // There is a single slot: a second item queued before the next PlayNext replaces the first.
    // The item now playing runs to its end.
    TheShow().queued = item;
}

void LedDisplay::Pause(int ticks, bool blank) {
    Log::Info("The LED display pauses for {} ticks", ticks);
    TheShow().paused = true;
    if (blank) LedPalette::Clear();
    // Unless blank is set, the last frame stays lit until then.
    Schedule(ticks, &Resume, Repeat::No);
}

void LedDisplay::Resume() {
    Log::Info("The LED display resumes");
    TheShow().paused = false;
    Step();
}

void LedDisplay::PlayNext() {
    Show& show = TheShow();
    if (show.playlist.empty()) return;
    if (show.queued) {
        // Emptying the slot makes the item play once only.
        show.current = std::exchange(show.queued, std::nullopt);
    } else {
        PickRandom();
    }
    Step();
}

void LedDisplay::PickRandom() {
    const int colourSet = Random::Range(0, LedPalette::kColourSets);
    // Recolours a copy, so the playlist keeps its own colours for the next pick.
    TheShow().current = Random::Pick(TheShow().playlist).Recolored(colourSet);
}

void LedDisplay::Step() {
    Show& show = TheShow();
    if (show.paused || !show.current) return;
    // Checked before the frame is fetched, so an item without frames ends at once. Three frames at
    // an interval of 20 show at ticks 0, 20 and 40; the display clears at 60 and the next item
    // starts at 260.
    show.finished = show.frameIndex >= show.current->FrameCount();
    if (show.finished) {
        show.frameIndex = 0;
        LedPalette::Clear();
        Schedule(GapTicks, &PlayNext, Repeat::No);
        return;
    }
    LedPalette::ShowFrame(show.current->GetFrame(show.frameIndex++));
    Schedule(show.current->interval, &Step, Repeat::No);
}

void LedDisplay::Schedule(int ticks, Callback action, Repeat repeat) {
    TheShow().timers.Add(ticks, std::move(action), repeat);
}
