/*
 * Writes the score, the count of eliminated targets and their total to digit sprites and text
 * labels, and pulses the background. Setup finds the children and must come before Refresh, which
 * takes the score and the eliminated count from LevelSession. The score's cells and the background
 * belong to the instance, while the target cells, the labels and the counters sit in one
 * SharedDisplay, so the static methods can write without an instance.
 */
#include "ui/hud/score_digits.h"

#include <fmt/format.h>

#include "foundation/game_object_util.h"
#include "foundation/util/hsv_color.h"
#include "platform/assets/settings.h"
#include "platform/render/sprite.h"
#include "session/level_session.h"
#include "ui/hud/hud_names.h"
#include "ui/widgets/label_pair.h"

namespace {

const TextKey kScoreTitle{"hud.score"};
const TextKey kTargetsTitle{"hud.targets"};

constexpr std::string_view kBackground = "Background";
constexpr std::string_view kScorePanel = "ScorePanel";
constexpr std::string_view kTargetsPanel = "TargetsPanel";
constexpr std::string_view kTotal = "Total";
constexpr std::string_view kTargetDigits = "TargetDigits";

// The largest number that fits in kCellCount cells; Refresh caps the score at it before writing
// them.
constexpr int kHighestInCells = 99999;
constexpr int kCountCells = 2;
// Cell 2 lies between the two counts, and holds the separator.
constexpr int kLastEliminatedCell = 1;
// With 7 of 12 targets eliminated, cell 1 shows 7, and cells 3 and 4 show 1 and 2.
constexpr int kLastTotalCell = 4;

const Vec3 kBackgroundPosition{-9, 1, 0.01F};
constexpr float kPulseRise = 0.05F;
constexpr float kPulsePeak = 0.55F;
constexpr float kPulseFall = 0.02F;
constexpr Color kRestingColor = Color::FromBytes(3, 0, 0, 226);

using Cells = std::array<Ref<Sprite>, ScoreDigits::kCellCount>;

struct SharedDisplay {
    Cells targetCells;
    int shownCount = 0;
    int targetTotal = 0;
    LabelPair score;
    LabelPair eliminated;
    LabelPair total;
};

SharedDisplay& Display() {
    return Service<SharedDisplay>();
}

Cells FindCells(const Ref<GameObject>& parent) {
    Cells cells;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i] = GameObjectUtil::FindChildComponent<Sprite>(parent, fmt::format("Digit{}", i));
    }
    return cells;
}

/// Right-aligned; the cells further left keep what they show. A digit's sprite id is its character code.
void WriteCells(const Cells& cells, int lastCell, std::string_view digits) {
    // For "42" and a lastCell of 4 this gives 4 + 1 - 2 = 3, so cells 3 and 4 are written. There
    // must be at most lastCell + 1 digits, as the unsigned subtraction would otherwise wrap round.
    std::size_t cell = lastCell + 1 - digits.size();
    for (const char digit : digits) {
        if (const Ref<Sprite>& sprite = cells[cell++]) sprite->SetFrameId(digit);
    }
}

void WriteCount(int count, int lastCell, LabelPair& label) {
    const std::string digits = std::to_string(count);
    // A count of 100 or more does not fit its two cells, which then keep their old digits, while
    // the label shows it in full. A 7 fills only the last cell, but reads "07" in the label.
    if (digits.size() <= kCountCells) WriteCells(Display().targetCells, lastCell, digits);
    label.SetText(fmt::format("{:0>2}", digits));
}

}  // namespace

void ScoreDigits::Declare(Settings& settings) {
    settings.Add("pulsing", pulsing);
}

void ScoreDigits::Setup() {
    background = GameObjectUtil::FindChildComponent<Sprite>(Object(), kBackground);
    digitCells = FindCells(Object());
    if (const Ref<GameObject> scorePanel = Object().FindChild(kScorePanel)) {
        const Ref<GameObject> targetsPanel = Object().FindChild(kTargetsPanel);
        LabelPair(scorePanel->FindChild(hud_names::kTitle)).SetCaption(kScoreTitle);
        LabelPair(targetsPanel->FindChild(hud_names::kTitle)).SetCaption(kTargetsTitle);
        Display().score = LabelPair(scorePanel->FindChild(hud_names::kValue));
        Display().eliminated = LabelPair(targetsPanel->FindChild(hud_names::kValue));
        Display().total = LabelPair(targetsPanel->FindChild(kTotal));
    }
    // Comes after the labels are found, since Bind writes to the eliminated one.
    Bind();
    bound = true;
}

void ScoreDigits::Bind() {
    const Ref<GameObject> container = Object().FindChild(kTargetDigits);
    // An instance without the container leaves the shared target cells as an earlier one set them.
    if (!container) return;
    Display().targetCells = FindCells(container);
    Display().eliminated.SetText("00");
}

void ScoreDigits::Refresh() {
    if (!bound) return;
    const int score = LevelSession::GetTotalScore();
    ShowTargetCounts(LevelSession::GetEliminatedCount(), 0);
    // Only the cells are capped: a score of 123456 shows as 99999 here and in full in the label.
    WriteCells(digitCells, kCellCount - 1, std::to_string(std::clamp(score, 0, kHighestInCells)));
    WriteDigits(std::to_string(score));
}

void ScoreDigits::AddToTargetTotal(int delta) {
    // The sum is stored first and then shown. The 0 also puts the eliminated figure back to 00,
    // until Refresh writes the session's count.
    ShowTargetCounts(0, Display().targetTotal += delta);
}

int ScoreDigits::GetTargetTotal() {
    return Display().targetTotal;
}

void ScoreDigits::ResetCounters() {
    Display().shownCount = Display().targetTotal = 0;
}

void ScoreDigits::SetShownCount(int count) {
    // The count is shown in the total's place, but targetTotal stays as it is. It can only rise:
    // after a 5, a 4 is ignored until ResetCounters.
    if (count > Display().shownCount) ShowTargetCounts(0, Display().shownCount = count);
}

void ScoreDigits::ShowTargetCounts(int current, int total) {
    if (current >= 0) WriteCount(current, kLastEliminatedCell, Display().eliminated);
    if (total > 0) WriteCount(total, kLastTotalCell, Display().total);
}

void ScoreDigits::WriteDigits(std::string_view score) {
    Display().score.SetText(fmt::format("{:0>4}", score));
}

void ScoreDigits::Start() {
    // Setup finds the background, so the position is set only if Setup ran before Start.
    if (background) background->Object().SetLocalPosition(kBackgroundPosition);
}

void ScoreDigits::Update() {
    if (!background || !(pulsing || fading)) return;
    HsvColor color(background->GetColor());
    // The brightness climbs by 0.05 an update until it passes 0.55, is held at 0.55 for that
    // update, and then drops by 0.02 at a time, reaching the resting colour after about 28 more.
    color.value += pulsing ? kPulseRise : -kPulseFall;
    if (pulsing && color.value > kPulsePeak) {
        color.value = kPulsePeak;
        pulsing = false;
        fading = true;
    }
    background->SetColor(color.value > 0 ? color.ToColor() : kRestingColor);
}
