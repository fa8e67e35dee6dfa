/*
 * Types a text into the label below the intro's UI camera, with all its state in one shared
 * Typewriter. Init finds the label, Show loads a text and arms it, and the steps then come from
 * Update and from the callbacks that earlier steps ordered. Finish clears the label and raises the
 * flag that Finished reads. Init has to come before Show, since nothing is typed without a bound
 * label.
 */
#include "presentation/intro/modules/typewriter_text.h"

#include <array>

#include "foundation/game_object_util.h"
#include "platform/core/service.h"
#include "platform/core/unicode.h"
#include "presentation/intro/intro_names.h"
#include "presentation/intro/level_intro.h"
#include "ui/widgets/text_label.h"

namespace {

constexpr std::string_view kLabel = "Label";

struct ScaleStep {
    std::size_t fromLength;
    float scale;
};
// Longest first, because ScaleFor takes the first row that the length reaches: 185 characters miss
// 200 and 190 and get 1.2. The row from 0 matches every length, so the search always finds a row.
constexpr std::array<ScaleStep, 5> kScales{{{200, 1}, {190, 1.1F}, {180, 1.2F}, {165, 1.3F}, {0, 1.5F}}};

struct Typewriter {
    TextLabel label;
    Ref<GameObject> uiCamera;
    Ref<GameObject> area;
    std::string text;
    int interval = 5;
    int hold = 70;
    int limit = 0;
    int shown = 0;
    bool armed = false;
    bool finished = false;
};

float ScaleFor(std::size_t length) {
    return std::ranges::find_if(kScales, [length](const ScaleStep& step) { return length >= step.fromLength; })->scale;
}

}  // namespace

void TypewriterText::Init(const Ref<GameObject>& uiCamera) {
    Typewriter& state = Service<Typewriter>();
    state.uiCamera = uiCamera;
    state.area = uiCamera->FindChild(intro_names::kSubtitles);
    state.label = TextLabel(GameObjectUtil::FindChild(state.area, kLabel));
    state.label.SetText("");
    // A text that was skipped would go on counting, and then clear this intro's first.
    state.armed = false;
}

void TypewriterText::Reset() {
    Typewriter& state = Service<Typewriter>();
    state.finished = false;
    state.text.clear();
    state.label.SetText("");
    state.label.Release();
    state.uiCamera = state.area = nullptr;
}

void TypewriterText::Show(std::string text, int interval, int hold, int limit) {
    Typewriter& state = Service<Typewriter>();
    // The fields left out fall back to their defaults, so the count starts at 0 again and
    // `finished` is lowered.
    state = {.label = state.label,
             .uiCamera = state.uiCamera,
             .area = state.area,
             .text = std::move(text),
             .interval = interval,
             .hold = hold,
             .limit = limit,
             .armed = true};
    if (!state.label.IsBound()) return;
    const float scale = ScaleFor(unicode::Length(state.text));
    state.label.GetGameObject()->SetLocalScale({scale, scale, 1});
}

bool TypewriterText::Finished() {
    return Service<Typewriter>().finished;
}

void TypewriterText::TickIfRunning() {
    if (Service<Typewriter>().armed) Tick();
}

void TypewriterText::Tick() {
    Typewriter& state = Service<Typewriter>();
    if (!state.label.IsBound() || state.shown > state.limit) return;
    state.label.SetText(state.shown == state.limit ? std::string_view(state.text)
                                                   : unicode::Prefix(state.text, state.shown));
    // The max lets a limit of 0 finish too: the first step shows the whole text and raises `shown`
    // to 1.
    const bool complete = ++state.shown == std::max(state.limit, 1);
    LevelIntro::After(state.interval, &TickIfRunning);
    if (complete) LevelIntro::After(state.hold, &Finish);
}

void TypewriterText::Finish() {
    Typewriter& state = Service<Typewriter>();
    state.text.clear();
    state.shown = 0;
    state.label.SetText("");
    // Echoes still pending must do nothing now; with `shown` back at 0, an armed step would start
    // counting again.
    state.armed = false;
    state.finished = true;
}
