/*
 * Builds the touch HUD and decides on every update which of its elements show, where the floating
 * ones stand and how the carry and use buttons look. CreateHud instantiates the prefab, and Start
 * then finds the parts under it and registers the instance. Other code goes through the static
 * operations, which share one HudLinks record holding the instance, the use target and the touch
 * flag. Update first asks whether the level is open, then either refreshes the elements from the
 * player's state or hides them. The use target's focus and the marker's position are handled
 * together.
 */
#include "input/touch/touch_hud.h"

#include "characters/actions/character_actions.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "foundation/game_object_util.h"
#include "foundation/game_settings.h"
#include "foundation/localized_text.h"
#include "input/player/player_controller.h"
#include "input/touch/camera_zoom.h"
#include "input/touch/mobile_settings.h"
#include "input/touch/touch_camera.h"
#include "input/touch/touch_input_state.h"
#include "objects/base/usable_object.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/widgets/button.h"
#include "session/level_scene.h"
#include "session/level_session.h"
#include "ui/framework/screen_manager.h"
#include "ui/hud/hint_popup.h"
#include "ui/hud/hud_names.h"
#include "ui/screens/pause_menu.h"
#include "ui/widgets/ngui_text_label.h"

namespace {

const PrefabName kPrefab{"touch/hud"};
constexpr std::string_view kHudName = "TouchHud";
const TextKey kPanelText{"touch.pause"};
const TextKey kActionsText{"touch.hint"};

constexpr std::string_view kActionsAnchor = "ActionsAnchor";
constexpr std::string_view kHintPopup = "HintPopup";

constexpr float kActionsButtonDepth = 0.025F;
// Length of the wait queued between two flips of the record indicator.
constexpr int kBlinkFrames = 30;

// The use marker floats above its object, but not off the level's top or left edge.
constexpr float kMarkerLift = 45;
// Objects at this height or above get no lift, so the marker stays on the object itself.
constexpr float kMarkerTopLimit = 320;
constexpr float kMarkerLeftLimit = 25;
constexpr float kMarkerLeftPlace = 30;

// State shared by the static operations. It lives outside the component so that it can be read and
// written while there is no HUD.
struct HudLinks {
    Ref<TouchHud> instance;
    /// Taken afresh on every frame the HUD shows.
    CharacterPtr player;
    Ref<HintPopup> hintPopup;
    Ref<UsableObject> useTarget;
    bool touchOverUi = false;
    // Starts at the top of the view, meaning that no band is taken up.
    float topBandBottom = kViewHeight;
};

HudLinks& Links() {
    return Service<HudLinks>();
}

bool IsVisible(ScreenType type) {
    const Ref<MenuDialog> screen = ScreenManager::GetScreen(type);
    return screen && screen->IsVisible();
}

bool IsTutorial() {
    return LevelSession::IsLevelOfKind(LevelSession::Instance().levelId, LevelKind::Tutorial);
}

bool SchemeIs(ControlScheme scheme) {
    return MobileSettings::GetControlScheme() == scheme;
}

ButtonLook AvailableLook(bool available) {
    return available ? ButtonLook::Normal : ButtonLook::Disabled;
}

Vec2 MarkerPointFor(Vec2 object) {
    // The offsets are divided by the zoom because they are in level units, which the camera
    // scales. At zoom 2 an object at (100, 200) gets its marker at (100, 222.5), one at (100, 400)
    // at its own place, and one at (20, 200) at (15, 200).
    const float zoom = CameraZoom::GetZoom();
    if (object.x <= kMarkerLeftLimit) return {kMarkerLeftPlace / zoom, object.y};
    return {object.x, object.y < kMarkerTopLimit ? object.y + kMarkerLift / zoom : object.y};
}

}  // namespace

void TouchHud::CreateHud() {
    // Clears what a previous level left behind. This must come first, since the popup is stored in
    // the same record just below.
    Links() = {};
    const Ref<GameObject> hud = GameObjectUtil::InstantiatePrefab(kPrefab);
    const Ref<HintPopup> popup = Links().hintPopup = hud->FindChild(kHintPopup)->GetComponent<HintPopup>();
    popup->Init();
    popup->Hide();
    // Start looks the root up by this name, so the name has to be set before Start runs.
    hud->SetName(kHudName);
    hud->SetPosition({});
}

Ref<TouchHud> TouchHud::GetInstance() {
    return Links().instance;
}

void TouchHud::SetInstance(const Ref<TouchHud>& hud) {
    Links().instance = hud;
}

bool TouchHud::IsTouchOverUi() {
    return Links().touchOverUi;
}

void TouchHud::SetTouchOverUi(bool over) {
    Links().touchOverUi = over;
}

float TouchHud::TopBandBottom() {
    return GetInstance() ? Links().topBandBottom : kViewHeight;
}

std::optional<Rect> TouchHud::UseMarkerArea() {
    const Ref<TouchHud> hud = GetInstance();
    // No area is reported while the marker or one of its parents is inactive, as a tap could not
    // reach it then.
    if (!hud || !hud->useMarker || !hud->useMarker->ActiveInHierarchy()) return std::nullopt;
    const Ref<Collider> reach = hud->useMarker->GetComponent<Collider>();
    if (!reach) return std::nullopt;
    const View view = Camera::ViewOf(*hud->useMarker);
    const Rect bounds = reach->Bounds();
    // The collider's bounds are in the space of the marker's camera, so both corners are taken to
    // the screen through that camera's view.
    return Rect::Between(view.ToScreen(bounds.Min()), view.ToScreen(bounds.Max()));
}

std::vector<Rect> TouchHud::ControlAreas() {
    std::vector<Rect> areas;
    const Ref<TouchHud> hud = GetInstance();
    if (!hud) return areas;
    // The glow may be absent; the loop then leaves out the use marker alone.
    const Ref<GameObject> glow = hud->Object().FindChild("SirenGlow");
    for (const Ref<Drawable>& drawn : hud->Object().GetComponentsInChildren<Drawable>()) {
        const GameObject& object = drawn->Object();
        if ((hud->useMarker && object.IsInside(*hud->useMarker)) || (glow && object.IsInside(*glow))) continue;
        areas.push_back(Camera::OnScreen(*drawn));
    }
    return areas;
}

bool TouchHud::IsLevelCovered() {
    return IsVisible(ScreenType::Pause) || IsVisible(ScreenType::StartupScheme) || IsVisible(ScreenType::CloudProfile);
}

Ref<UsableObject> TouchHud::GetUseTarget() {
    return Links().useTarget;
}

void TouchHud::SetUseTarget(const Ref<UsableObject>& object) {
    Links().useTarget = object;
    const Ref<TouchHud> hud = GetInstance();
    if (!hud) return;
    if (object) {
        hud->ShowUseMarker();
    } else {
        hud->ClearUseMarker();
    }
}

void TouchHud::RefreshActionsButton() {
    const Ref<TouchHud> hud = GetInstance();
    const CharacterPtr& player = CharacterRegistry::GetPlayer();
    // Without a player the button is hidden, just as when no action is ready.
    if (hud) hud->actionsButton->SetActive(player && player->GetActions().HasReady());
}

void TouchHud::HideActionsButton() {
    if (const Ref<TouchHud> hud = GetInstance()) {
        // Marks the button as dealt with, or the first ShowElements would switch it on again.
        hud->actionsSettled = true;
        hud->actionsButton->SetActive(false);
    }
}

void TouchHud::MarkLevelEnded() {
    // Stays set until Start runs for a new HUD, and keeps the elements hidden from the next update
    // on.
    if (const Ref<TouchHud> hud = GetInstance()) hud->levelEnded = true;
}

void TouchHud::ShowLevelHint() {
    Links().hintPopup->Show(LocalizedText::Get(LevelScene::GetHintKey()));
}

void TouchHud::Start() {
    SetInstance(this);
    actionsSettled = levelEnded = false;
    // The paths below are resolved from this object, so it must be found first.
    root = GameObject::Find(kHudName);
    actionsAnchor = GameObject::Find(kActionsAnchor);
    const auto part = [this](std::string_view path) { return root->FindPath(path); };

    labelPanel = part("LabelPanel");
    labelPanel->SetActive(false);
    NguiTextLabel(labelPanel->FindChild(hud_names::kLabel)).SetText(LocalizedText::GetUpper(kPanelText));

    actionsButton = part("Actions");
    pauseButton = part("Pause");
    // HideElements unpacks this array by position, so a change of order or count must be made
    // there too.
    stickElements = {part("Knob"), part("Stick"), part("Strike"), part("Extras"), part("Carry"), part("Use")};
    // The pad moves the knob through this shared reference; until it is set, MoveKnob has nothing
    // to move.
    TouchHudState::Get().stickKnob = part("Knob");
    recordGroup = part("Record");
    recordIndicator = part("Record/Indicator");

    carryButton = part("Carry")->GetComponent<Button>();
    useButton = part("Use")->GetComponent<Button>();
    RefreshActionsButton();

    actionsButton->GetComponent<Button>()->onClick.Add({this, &TouchHud::ShowLevelHint});
    // Only the tutorial names the button; elsewhere it is a bare icon.
    const Ref<GameObject> actionsLabel = actionsButton->FindChild(hud_names::kLabel);
    actionsLabel->SetActive(IsTutorial());
    if (IsTutorial()) NguiTextLabel(actionsLabel).SetText(LocalizedText::GetUpper(kActionsText));

    useMarker = part("UseMarker");
    // The resting place to which ClearUseMarker returns the marker in tap-to-move.
    useMarkerHome = useMarker->Position();

    // The score's row lies above the buttons, which hang lowest; the band holds them even while they are hidden.
    const View view = Camera::ViewOf(*root);
    // Takes the lowest edge of all the pieces, measured on screen: edges at 700, 690 and 705 give
    // 690. Inactive drawables are included so that the result does not depend on what shows at
    // this moment.
    float bottom = kViewHeight;
    for (const Ref<GameObject>& piece : {pauseButton, recordGroup, labelPanel}) {
        for (const Ref<Drawable>& drawn : piece->GetComponentsInChildren<Drawable>(GameObject::Search::IncludeInactive))
            bottom = std::min(bottom, view.ToScreen(drawn->WorldBounds().Min()).y);
    }
    Links().topBandBottom = bottom;
}

void TouchHud::Update() {
    // A pad player may still tap it; over the score sheet, a banner or a screen that covers the level it would do
    // nothing.
    GameObjectUtil::SetActive(pauseButton, IsLevelOpen());
    if (IsShown()) {
        // ShowElements dereferences this reference, so it is renewed right before the call.
        Links().player = CharacterRegistry::GetPlayer();
        ShowElements();
    } else {
        HideElements();
    }
}

bool TouchHud::IsShown() const {
    // With a gamepad the elements are hidden, but Update still shows the pause button while the
    // level is open.
    return !SchemeIs(ControlScheme::Gamepad) && IsLevelOpen();
}

bool TouchHud::IsLevelOpen() const {
    return !levelEnded && !IsLevelCovered() && !ScreenManager::IsOverlayVisible() &&
           !IsVisible(ScreenType::LevelResult);
}

void TouchHud::ShowElements() {
    Character& player = *Links().player;
    const CharacterState& state = player.state;
    PlaceActionsButton();
    // Runs once after Start, when the player is sure to have been fetched; later changes come
    // through RefreshActionsButton and HideActionsButton.
    if (!std::exchange(actionsSettled, true)) actionsButton->SetActive(player.GetActions().HasReady());
    // A knockout alone leaves the stick in place. It goes when the player is also locked by an
    // effect.
    ShowStick(SchemeIs(ControlScheme::VirtualStick) && !PauseMenu::IsOpen() &&
              !(state.IsKnockedOut() && state.IsEffectLocked()));
    GameObjectUtil::SetActive(recordGroup, OptionPrefs::GetTouchItemVisible());
    UpdateRecordingBlink();

    const Ref<PlayerController> control = CharacterRegistry::GetPlayerComponent();
    // Carry is available with a character already linked to the player, or with one highlighted
    // for picking.
    carryState = AvailableLook(state.GetLinkedCharacter() || (control && control->GetHighlightedCharacter()));
    useState = AvailableLook(static_cast<bool>(GetUseTarget()));
    carryButton->SetState(carryState);
    useButton->SetState(useState);

    // The marker disappears as soon as a use is requested, as well as during a knockout.
    useMarker->SetActive(!state.IsKnockedOut() && !TouchHudState::Get().useRequested);
    labelPanel->SetActive(!IsTutorial());
    // Called under the stick as well, because it also gives the target its focus; the marker is
    // switched off afterwards.
    ShowUseMarker();
    // With the stick the marker stays hidden: the use button stands in for it.
    if (SchemeIs(ControlScheme::VirtualStick)) useMarker->SetActive(false);
}

void TouchHud::HideElements() {
    // Names for the array in the order in which Start fills it.
    const auto& [knob, part1, part2, part3, carry, use] = stickElements;
    for (const Ref<GameObject>& element :
         {useMarker, labelPanel, actionsButton, knob, part1, carry, part2, part3, use, recordGroup}) {
        GameObjectUtil::SetActive(element, false);
    }
}

void TouchHud::ShowStick(bool shown) {
    for (const Ref<GameObject>& element : stickElements) element->SetActive(shown);
}

void TouchHud::PlaceActionsButton() {
    // The anchor is looked up by name in the scene; where there is none, the button keeps the
    // prefab's place.
    if (!actionsAnchor) return;
    actionsButton->SetPosition({TouchCamera::ReferenceToUi(actionsAnchor->Position()), kActionsButtonDepth});
}

void TouchHud::UpdateRecordingBlink() {
    if (!TouchHudState::Get().recording) {
        // Drops a flip that is still waiting, which would otherwise light the indicator after
        // recording has stopped.
        if (!blinkQueue.IsEmpty()) blinkQueue.Clear();
        GameObjectUtil::SetActive(recordIndicator, false);
    } else if (blinkQueue.IsEmpty()) {
        blinkQueue.EnqueueWait(kBlinkFrames);
        blinkQueue.Enqueue({this, [this] {
                                if (recordIndicator) recordIndicator->SetActive(!recordIndicator->ActiveSelf());
                            }});
    }
}

void TouchHud::ClearUseMarker() {
    // In the other schemes the marker is not placed over objects, so there is nothing to return.
    if (SchemeIs(ControlScheme::TapToMove)) useMarker->SetPosition(useMarkerHome);
    if (const Ref<UsableObject> target = GetUseTarget()) target->SetFocused(false);
}

void TouchHud::ShowUseMarker() {
    // Starting from the cleared state means that a target which has become unusable loses its
    // focus and its marker on the next update.
    ClearUseMarker();
    const Ref<UsableObject> target = GetUseTarget();
    if (!target || !target->IsUsable() || target->typeId == ObjectType::StartupStatusSource) return;
    target->SetFocused(true);
    if (!SchemeIs(ControlScheme::TapToMove)) return;
    // Goes from the level to the reference space and from there to the HUD, since the marker is
    // placed in the HUD's space while the object moves with the level's camera.
    const Vec2 point = TouchCamera::WorldToReference(MarkerPointFor(target->GetPosition()));
    useMarker->SetPosition({TouchCamera::ReferenceToHud(point), 0});
}
