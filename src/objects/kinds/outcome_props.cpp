/*
 * Two set pieces that run on timers. The first, when played, starts a repeating emission for each
 * emit point it finds. The second runs an endless loop that alternates between lighting one panel
 * and dimming the same one, at a pace taken from a table that moves on by a row per pass. Playing
 * it stops the steps and brings up a flash, and the panels are removed once the flash has had its
 * time to rise.
 */
#include "objects/kinds/outcome_props.h"

#include "foundation/fade_group.h"
#include "foundation/fade_once.h"
#include "foundation/game_object_util.h"
#include "platform/core/random.h"
#include "platform/render/particle_system.h"

namespace {

constexpr std::string_view kSecondEmitPoint = "SecondEmitPoint";
constexpr int kSteamRadius = 35;
constexpr int kSteamFrames = 5;

constexpr std::string_view kPanelsChild = "Panels";
constexpr std::string_view kFlashChild = "Flash";
constexpr std::string_view kCellPrefix = "Cell";
constexpr int kFirstStepFrames = 10;
/// The least and the most frames between steps, for each pass over the panels.
constexpr std::pair<int, int> kRhythm[] = {{30, 30}, {15, 19}, {15, 24}, {15, 19},
                                           {15, 24}, {15, 17}, {15, 29}, {20, 20}};
constexpr int kRollSides = 101;
constexpr int kEvenRoll = 50;
constexpr int kShortestBlink = 3;
// The fourth lamp follows the first by at most 3 * 5 = 15 frames, no more than the shortest step
// in the table, so a run is due to finish by the time the next step comes.
constexpr int kLongestBlink = 5;
constexpr int kLightSteps = 2;
constexpr double kLitAlpha = 0.3;
constexpr int kDimSteps = 10;
constexpr double kDimFromAlpha = 0.7;
constexpr int kFlashInSteps = 30;
constexpr int kFlashOutSteps = 15;

}  // namespace

void OutcomePropA::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::SmokePulse, kSteamRadius);
}

void OutcomePropA::Play() {
    const Ref<ParticleSystem> steam = levelObject->GetComponent<ParticleSystem>();
    if (!steam) return;
    for (const Ref<GameObject>& point : {emitPointChild, FindChild(kSecondEmitPoint)}) {
        // The lambda holds its own copy of the handle, as the list dies with the loop, and reads
        // the position at each emission.
        if (point) Schedule(kSteamFrames, {this, [this, point] { EmitAt(point->Position()); }}, Repeat::Yes);
    }
    steam->Play();
}

void OutcomePropB::Init(GameObject& object) {
    UsableObject::Init(object);
    panelsRoot = FindChild(kPanelsChild);
    flashObject = FindChild(kFlashChild);
    Hide(flashObject);
    panels = GameObjectUtil::GetChildren(panelsRoot);
    for (int panel = 0; panel < kPanels; ++panel) {
        for (int cell = 0; cell < kCells; ++cell)
            cells[panel][cell] = panels.at(panel)->FindChild(std::string(kCellPrefix) + std::to_string(cell + 1));
    }
    Schedule(kFirstStepFrames, {this, &OutcomePropB::StepLoop}, Repeat::No);
    SetVisualActive(true);
}

void OutcomePropB::StepLoop() {
    // The timer is set before the step, so the delay that Step draws applies to the timer after
    // this one.
    Schedule(stepDelay, {this, &OutcomePropB::StepLoop}, Repeat::No);
    Step();
}

void OutcomePropB::Step() {
    if (played) return;
    if (lightNext) {
        LightNextPanel();
    } else {
        DimPanel();
    }
    lightNext = !lightNext;
    // The table has rows 0 to 7. The ninth pass starts over at row 0, and this one step keeps the
    // old delay.
    if (cycle >= std::ssize(kRhythm)) {
        cycle = 0;
        return;
    }
    const auto [least, most] = kRhythm[cycle];
    stepDelay = least == most ? least : Random::Range(least, most + 1);
}

void OutcomePropB::LightNextPanel() {
    if (++panelIndex == kPanels) {
        panelIndex = 0;
        ++cycle;
    }
    blinkDelay = Random::Range(0, kRollSides) > kEvenRoll ? Random::Range(kShortestBlink, kLongestBlink + 1) : 0;
    roll = Random::Range(0, kRollSides);
    RunAlongPanel(&LightCell);
}

void OutcomePropB::RunAlongPanel(CellAction action) {
    // A copy, since reversing the stored row would turn the panel round for good.
    Cells row = GetCells(panelIndex);
    if (roll >= kEvenRoll) std::ranges::reverse(row);
    action(row[0]);
    // With a blinkDelay of 4 the lamps act at 0, 4, 8 and 12 frames.
    for (int i = 1; i < kCells; ++i)
        Schedule(
            i * blinkDelay, [action, cell = row[i]] { action(cell); }, Repeat::No);
}

void OutcomePropB::LightCell(const Ref<GameObject>& cell) {
    Show(cell);
    FadeGroup::Create(cell)->FadeToWithReset(kLightSteps, FadeGroup::Reset::ToZero, 0, kLitAlpha);
}

void OutcomePropB::DimCell(const Ref<GameObject>& cell) {
    FadeOutAndHide(cell, {.from = kDimFromAlpha, .steps = kDimSteps});
}

void OutcomePropB::Play() {
    // StepLoop goes on rescheduling itself, but this flag makes each further Step do nothing.
    if (std::exchange(played, true)) return;
    FadeOnce(flashObject, {.from = 0, .to = 1, .steps = kFlashInSteps});
    Show(flashObject);
    const auto blowOut = [this] {
        Hide(panelsRoot);
        FadeOutAndHide(flashObject, {.steps = kFlashOutSteps});
    };
    Schedule(kFlashInSteps, {this, blowOut}, Repeat::No);
}
