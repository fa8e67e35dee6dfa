/*
 * Hands an action to the player when a pickup is used, and shows its icon flying to the action
 * bar. Use records the action in the profile, queues the held ones to be dropped, adds the new one
 * and then calls FlyIcon, where each class picks its own look for LaunchIcon. The drops and the
 * icon's landing happen later, so the action's kind is copied into their callbacks.
 */
#include "objects/kinds/action_pickups.h"

#include "characters/actions/action_entry.h"
#include "characters/actions/character_actions.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "foundation/game_object_util.h"
#include "input/touch/mobile_settings.h"
#include "input/touch/touch_camera.h"
#include "input/touch/touch_hud.h"
#include "npc/brain/npc_brain.h"
#include "objects/base/object_names.h"
#include "platform/assets/resources.h"
#include "platform/core/random.h"
#include "platform/tween/tween.h"
#include "session/level_session.h"
#include "session/profile/save_manager.h"
#include "ui/hud/action_banner.h"
#include "ui/hud/action_bar.h"

namespace {

const TextKey kTakeTitle{"object.pickup"};

constexpr std::array kActionChoices{ActionKind::Disguise, ActionKind::RustMite,  ActionKind::Charge,
                                    ActionKind::SmokeCan, ActionKind::Flashbulb, ActionKind::Overclock};

constexpr int kDropFrames = 10;
constexpr Vec2 kLiftOff{0, 7};
constexpr Vec3 kLayerStep{1, -1, 0.0001F};
constexpr Vec3 kFirstLayer{0, 0, 0.0001F};
constexpr int kShadowedLayers = 3;
constexpr float kFlightSeconds = 1.5F;

void DropEntry(ActionKind kind) {
    // Runs from the queue some frames after the pickup was used, so the player is looked up afresh
    // and may be gone.
    const CharacterPtr& player = CharacterRegistry::GetPlayer();
    if (player && player->brain) player->brain->SpawnObjectHere(kind);
}

/// Where the HUD, which never zooms, shows that point of the level.
Vec2 OnHud(Vec2 point) {
    // On mobile the view position is scaled to HUD units: (0.5, 0.25) becomes half the view's
    // width and a quarter of its height.
    return MobileSettings::IsMobile() ? TouchCamera::WorldToViewNormalized(point) * Vec2(kViewWidth, kViewHeight)
                                      : point;
}

/// Not the pickup's own operation: a tinkerer removes its tool when it moves on, perhaps while the icon is in the air.
void OnIconArrived(const Ref<GameObject>& flightIcon, ActionKind kind, bool refreshesActions) {
    // The slot is shown on landing, so that the icon seems to fill it.
    LevelSession::GetActionBar().ShowSlot(kind);
    if (refreshesActions) TouchHud::RefreshActionsButton();
    flightIcon->SetActive(false);
}

}  // namespace

void ActionPickup::Init(GameObject& object) {
    UsableObject::Init(object);
    Show(idleChild);
    Hide(focusChild);
    ScheduleRefresh();
    FormatTitle(kTakeTitle);
}

void ActionPickup::Use() {
    UsableObject::Use();
    Hide(idleChild, focusChild);
    // A pickup without an action ends here, with its children hidden and nothing recorded.
    if (!grantsAction) return;

    SaveManager::Instance().GetProfile().ApplyToAllEntries(grantedAction);
    SaveManager::Instance().Save(SaveMode::Upload);
    // Has to come before Add, or the new action would be among the entries and be dropped too.
    DropHeldActions();
    LevelSession::GetActionBanner().ShowAction(grantedAction);
    CharacterRegistry::GetPlayer()->GetActions().Add(grantedAction);
    FlyIcon();
    if (levelObject->Name() == object_names::kTinkerersTool) CharacterRegistry::SwitchSpecialTreesTo16();
}

void ActionPickup::DropHeldActions() {
    for (const auto& entry : CharacterRegistry::GetPlayer()->GetActions().GetEntries()) {
        // An action that is used up leaves no pickup behind.
        if (!entry->HasUsesLeft()) continue;
        // Each entry brings its own wait, so with two held actions the first falls after 10 frames
        // and the second after 20.
        dropQueue.EnqueueWait(kDropFrames);
        // By kind, since the entry is disposed of long before its turn comes.
        dropQueue.Enqueue({this, [kind = entry->GetId()] { DropEntry(kind); }});
    }
}

void ActionPickup::FlyIcon() {
    // Hidden for the flight only: the true passed below on mobile makes OnIconArrived refresh the
    // button, so the two conditions have to stay the same.
    if (MobileSettings::IsMobile()) TouchHud::HideActionsButton();
    LaunchIcon(1, Ease::InQuad, MobileSettings::IsMobile());
}

void ActionPickup::LaunchIcon(int layers, Ease ease, bool refreshesActions) {
    const Vec3 slot = LevelSession::GetActionBar().GetSlotPosition(grantedAction);
    const Ref<GameObject> flightIcon = GameObject::Create("FlightIcon", LevelSession::GetHudRoot());
    // At the bar's own depth, among the HUD: in front of that, it would show through the pause and result screens.
    flightIcon->SetPosition(Vec3(OnHud(Vec2(GetPosition()) + kLiftOff), slot.z));

    const Ref<GameObject> icon =
        Resources::GetInstance().LoadPrefab(std::string(object_names::kActionIconFolder) + NameOf(grantedAction));
    const Ref<GameObject> picture = GameObjectUtil::FindChild(icon, object_names::kIdle);
    // Three layers lie at (0, 0, 0.0001), (1, -1, 0.0002) and (2, -2, 0.0003). Without a picture
    // no layer is made, but the empty icon still flies, so the slot is shown all the same.
    for (int layer = 0; picture && layer < layers; ++layer) {
        GameObject::Instantiate(*picture, flightIcon)
            ->SetLocalPosition(kFirstLayer + kLayerStep * static_cast<float>(layer));
    }
    Tween::To(Tweened::Position(flightIcon), slot, kFlightSeconds)
        .With(ease)
        .OnComplete([flightIcon, kind = grantedAction, refreshesActions] {
            OnIconArrived(flightIcon, kind, refreshesActions);
        });
}

void RandomActionPickup::Init(GameObject& object) {
    ActionPickup::Init(object);
    ChooseAction();
}

void RandomActionPickup::ChooseAction() {
    // The upper bound is exclusive, so the draw gives 0 to 5, which are the valid indices of the
    // six choices.
    SetGrantedAction(kActionChoices[Random::Range(0, static_cast<int>(kActionChoices.size()))]);
}

void RandomActionPickup::FlyIcon() {
    // Passes false even on mobile, since this override does not hide the actions button and has
    // nothing to bring back.
    LaunchIcon(kShadowedLayers, Ease::InExpo, false);
}
