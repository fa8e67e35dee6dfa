/*
 * Plays the result of a level as a timed sequence. OnShown slides the rows in, and the end of the
 * slide queues the counting, one step for each scored row. The bars and the continue page follow,
 * and the stamp lands once the bars are full. The table kRows drives the captions, the slide and
 * the counting alike. OnHidden puts rows, bars, stamp and total back, so that the next showing
 * starts from the same state.
 */
#include "ui/screens/level_result_screen.h"

#include <fmt/core.h>

#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "foundation/fade_group.h"
#include "foundation/game_object_util.h"
#include "foundation/scenery/motion_path.h"
#include "input/touch/mobile_settings.h"
#include "menus/dialogs/input_hint_dialog.h"
#include "menus/pages/level_result_page.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween.h"
#include "session/level_session.h"
#include "session/profile/save_manager.h"
#include "ui/framework/menu_names.h"
#include "ui/screens/time_text.h"

namespace {

constexpr int kDepth = 60;
constexpr int kPageDepth = 59;

struct RowDesign {
    TextKey caption;
    float rise;
    /// Null for the total.
    int (LevelSession::*score)() const;
};

// The total has to stay last: counting stops at the first row without a score, and CountRow writes
// the sum to the last row. A rise is the distance a row travels, not its final height.
const std::array<RowDesign, 6> kRows{{
    {TextKey{"result.accidents"}, 230, &LevelSession::GetNpcActionScore},
    {TextKey{"result.combos"}, 205, &LevelSession::GetComboScore},
    {TextKey{"result.machines"}, 180, &LevelSession::GetObjectScore},
    {TextKey{"result.targets"}, 155, &LevelSession::GetTargetScore},
    {TextKey{"result.bonus"}, 130, &LevelSession::GetBonusScore},
    {TextKey{"result.total"}, 100, nullptr},
}};
constexpr float kRowSeconds = 0.15F;

struct Decoration {
    float lapSeconds;
    bool pulses;
};

// The index picks the object, so Drifter1, Drifter2 and Drifter4 are the ones that pulse.
constexpr std::array<Decoration, 7> kDecorations{
    {{60, false}, {40, true}, {30, true}, {40, false}, {50, true}, {50, false}, {60, false}}};
constexpr int kPulseInFrames = 5;
constexpr int kPulseFrames = 10;
constexpr double kPulseLowAlpha = 0.5;

constexpr std::array<std::string_view, 2> kPictureGroups{"Places", "Exhibits"};
constexpr std::array<std::string_view, 2> kBars{"Bars/First", "Bars/Second"};
constexpr float kBarSeconds = 0.3F;
constexpr float kPopSeconds = 0.1F;
constexpr float kPopGrowth = 0.2F;
constexpr std::string_view kStamp = "Stamp";
constexpr float kStampSeconds = 0.1F;
const Vec3 kStampFlight{710, 440, 0};

void ShowPicture(const Ref<GameObject>& group, int level) {
    // The picture of an earlier showing may still be active. The first community level has none of
    // its own and leaves the group empty.
    GameObjectUtil::DeactivateChildren(group);
    if (level == level_ids::kFirstCommunity) return;
    const std::string name = fmt::format("Level{}", std::min(level, level_ids::kFirstCommunity));
    GameObjectUtil::SetActive(group->FindChild(name), true);
}

void Pop(const Ref<GameObject>& object) {
    const auto grow = [&object](float by) -> Tween& {
        return Tween::To(Tweened::LocalScale(object), {by, by, 0}, kPopSeconds).Relative().With(Ease::InOutSine);
    };
    // The total pops on every frame of the count, and overlapping pops would leave it enlarged.
    Tween::Kill(*object);
    // A killed pop stops midway, say at 1.1. The relative tweens add 0.2 and take it off again, so
    // without this reset they would end at 1.1 instead of 1.
    object->SetLocalScale(Vec3(1));
    TweenSequence().Append(grow(kPopGrowth)).Append(grow(-kPopGrowth));
}

// Each finished fade starts the next one, so the pulse runs until it is released. It rises from 0
// to 1 in 5 frames, then swings between 1 and 0.5 in 10 frames each way; 0.75 lies halfway and
// tells which end was reached. The callback holds a plain pointer, because a shared one would make
// the group keep itself alive.
FadeGroupPtr StartPulse(const Ref<GameObject>& object) {
    const FadeGroupPtr group = FadeGroup::Create(object);
    FadeGroup* fade = group.get();
    fade->onFadeDone = {fade, [fade] { fade->FadeTo(kPulseFrames, 0, fade->GetAlpha() > 0.75 ? kPulseLowAlpha : 1); }};
    fade->onResetFadeDone = fade->onFadeDone;
    fade->FadeToWithReset(kPulseInFrames, FadeGroup::Reset::ToZero, 0, 1);
    return group;
}

}  // namespace

LevelResultScreen::LevelResultScreen()
    : MenuDialog(kDepth),
      page(std::make_unique<LevelResultPage>()),
      hints(std::make_unique<InputHintDialog>(InputHintDialog::Rows{.confirm = true})) {}

LevelResultScreen::~LevelResultScreen() {
    // Queued steps and pulses act on this screen and its objects, so they end before the members
    // go.
    queue.StopAndClear();
    StopDecorations();
}

void LevelResultScreen::Configure() {
    Setup(PrefabKind::Screen, "level_result");
}

void LevelResultScreen::OnBuilt() {
    Part(kStamp)->SetActive(false);
    for (int i = 0; i < kRowCount; ++i) {
        Row& row = rows[i];
        row.object = Part(fmt::format("Rows/Row{}", i));
        row.valueGroup = row.object->FindChild(menu_names::kValue);
        row.value = LabelPair(row.valueGroup);
        row.value.SetText("");
        LabelPair(row.object->FindChild(menu_names::kCaption)).SetCaption(kRows[i].caption);
    }
    Part("Spare")->SetActive(false);
    LabelPair(Part("Time/Caption")).SetCaption(menu_texts::kTime);
    hints->BuildUnder(*this);
    page->Build(kPageDepth);
}

void LevelResultScreen::OnShown() {
    const int level = SaveManager::Instance().GetProfile().GetSelectedLevel();
    for (const std::string_view group : kPictureGroups) ShowPicture(Part(group), level);
    SlideRowsIn();
    StartDecorations();
    // The cast drops the fraction: 83.9 seconds are shown as 83.
    LabelPair(Part("Time/Value")).SetText(TimeText(static_cast<int>(LevelSession::Instance().finalTime)));
}

void LevelResultScreen::OnHidden() {
    for (Row& row : rows) {
        // The slide is relative. Without this, the first row would start the next showing at 230
        // and end at 460.
        row.object->SetLocalPosition({});
        row.value.SetText("");
    }
    // Differs from the full {0, 0, 1, 1} only in the third value, which FillBars brings back to 1.
    for (const std::string_view bar : kBars) Part(bar)->GetComponent<Sprite>()->SetClipRect({0, 0, 0, 1});
    Part(kStamp)->SetActive(false);
    StopDecorations();
    total = 0;
}

void LevelResultScreen::OnTransitionDone() {
    hints->RefreshIcons();
}

void LevelResultScreen::StopQueue() {
    queue.Clear();
}

// The rows come one after another, six times 0.15 or 0.9 seconds in all, and the total lands with
// a bounce. Counting waits for the last of them.
void LevelResultScreen::SlideRowsIn() {
    TweenSequence sequence;
    for (int i = 0; i < kRowCount; ++i) {
        sequence.Append(Tween::To(Tweened::LocalPosition(rows[i].object), {0, kRows[i].rise, 0}, kRowSeconds)
                            .Relative()
                            .With(kRows[i].score ? Ease::InOutSine : Ease::OutBounce));
    }
    sequence.OnComplete({this, &LevelResultScreen::QueueCounting});
}

void LevelResultScreen::StartDecorations() {
    for (std::size_t i = 0; i < kDecorations.size(); ++i) {
        const Ref<GameObject> object = Part(fmt::format("Sky/Drifter{}", i));
        // The endless lap of an earlier showing is still running, since StopDecorations ends only
        // the pulses.
        Tween::Kill(*object);
        Tween::Along(object, object->GetComponent<MotionPath>()->CreatePathPlugin(), kDecorations[i].lapSeconds)
            .With(Ease::Linear)
            .Loops(Tween::kEndless);
        if (kDecorations[i].pulses) pulses.push_back(StartPulse(object));
    }
}

void LevelResultScreen::StopDecorations() {
    for (const FadeGroupPtr& pulse : pulses) pulse->Release();
    pulses.clear();
}

// The loop needs no count, as the total's null score ends it. Scores are read when their step
// runs. FillBars only starts its tweens, so ShowContinue does not wait for the bars or the stamp.
void LevelResultScreen::QueueCounting() {
    for (int i = 0; kRows[i].score; ++i) {
        queue.Enqueue({this, [this, i] { CountRow(i, (LevelSession::Instance().*kRows[i].score)()); }});
    }
    queue.Enqueue({this, &LevelResultScreen::FillBars});
    queue.Enqueue({this, &LevelResultScreen::ShowContinue});
}

// Scores of 300 and 150 bring the total to 300 and then 450. It relies on OnHidden having set the
// total back to 0.
void LevelResultScreen::CountRow(int index, int value) {
    total += value;
    rows[index].value.SetText(std::to_string(value));
    rows.back().value.SetText(std::to_string(total));
    Pop(rows.back().valueGroup);
    Pop(rows[index].valueGroup);
}

void LevelResultScreen::FillBars() {
    TweenSequence sequence;
    for (const std::string_view bar : kBars) {
        const Tweened clip = Tweened::Of(Part(bar)->GetComponent<Sprite>(), &Sprite::ClipRect, &Sprite::SetClipRect);
        sequence.Append(Tween::To(clip, Rect{0, 0, 1, 1}, kBarSeconds).With(Ease::InOutSine));
    }
    // The bars fill in turn, so the stamp comes after 0.6 seconds.
    sequence.OnComplete({this, &LevelResultScreen::BringInStamp});
}

void LevelResultScreen::BringInStamp() {
    AudioManager::Instance().Play(sounds::kSound063, SoundCategory::Effects);
    const Ref<GameObject> stamp = Part(kStamp);
    stamp->SetActive(true);
    const Ref<SpriteAnimator> ink = stamp->GetComponentInChildren<SpriteAnimator>();
    // Starts 710 to the right of and 440 above the stamp's own place and ends there. The ink plays
    // only on landing.
    Tween::From(Tweened::LocalPosition(stamp), kStampFlight, kStampSeconds)
        .Relative()
        .With(Ease::InOutSine)
        .OnComplete({ink, [ink] { ink->Play(); }});
}

void LevelResultScreen::ShowContinue() {
    page->ShowAnimated();
    // The hints name keys and buttons, which the mobile edition goes without.
    if (!MobileSettings::IsMobile()) hints->ShowAnimated();
}
