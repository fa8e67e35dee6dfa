/*
 * Shows completed achievements one after another on a single card that outlives scene changes.
 * SwitchOn creates the banner and subscribes Announce to the service, which appends identifiers to
 * a queue. Update shows the front one, counting frames, and removes it when its time is up.
 */
#include "session/achievements/achievement_banner.h"

#include "foundation/game_object_util.h"
#include "foundation/localized_text.h"
#include "platform/core/service.h"
#include "platform/services/achievement_service.h"
#include "platform/tween/ease.h"
#include "session/level_session.h"
#include "ui/widgets/text_label.h"

namespace {

const PrefabName kPrefab{"session/achievement_banner"};
constexpr std::string_view kCard = "Card";
constexpr std::string_view kTitle = "Title";
constexpr std::string_view kDescription = "Description";

constexpr int kFadeFrames = 15;
constexpr int kShownFrames = 270;
/// Over the menus there is no HUD row to keep clear of, and the card lies this much higher, along the top edge.
constexpr float kRiseOverMenus = 28;

struct Banner {
    Ref<AchievementBanner> instance;
};

}  // namespace

void AchievementBanner::SwitchOn() {
    Ref<AchievementBanner>& banner = Service<Banner>().instance;
    // Repeated calls stop here, so there is one banner and one subscription, and no achievement is
    // announced twice.
    if (banner) return;
    const Ref<GameObject> object = GameObjectUtil::InstantiatePrefab(kPrefab);
    object->KeepAcrossScenes();
    banner = object->GetComponent<AchievementBanner>();
    Service<AchievementService>().completed.Add({banner, &AchievementBanner::Announce});
}

void AchievementBanner::Update() {
    if (waiting.empty()) return;
    const Ref<GameObject> card = Object().FindChild(kCard);
    // Texts and height are chosen once per achievement, so the card does not jump if play starts
    // or ends while it is showing.
    if (frame == 0) {
        const std::string key = "achievement." + waiting.front();
        TextLabel(card->FindChild(kTitle)).SetText(LocalizedText::GetUpper(key));
        TextLabel(card->FindChild(kDescription)).SetText(LocalizedText::Get(key + ".how"));
        const bool inPlay = LevelSession::Instance().running && LevelSession::GetHudRoot();
        GameObjectUtil::SetY(card, Space::Local, inPlay ? 0 : kRiseOverMenus);
    }
    if (!fade) fade = FadeGroup::Create(card);
    ++frame;
    // The smaller of the frames gone and the frames left drives both fades: frame 5 gives 5 / 15,
    // frame 100 is clamped to 1, frame 260 gives 10 / 15 and frame 270 gives 0.
    const float shown = Clamp01(static_cast<float>(std::min(frame, kShownFrames - frame)) / kFadeFrames);
    fade->SetAlpha(Eased(Ease::OutCubic, shown));
    card->SetActive(frame < kShownFrames);
    // The entry stays at the front until now, and resetting the frame makes the next Update set up
    // the one behind it.
    if (frame == kShownFrames) {
        waiting.pop_front();
        frame = 0;
    }
}
