/*
 * Looks up the scene objects of the running level, puts its scenery in depth order and runs the
 * fade and flash overlays. Bind has to come first, since the other methods work on the references
 * it fills in. SortScenery then places the parent layers before the single pieces. The overlays
 * are driven by callbacks: a fade hands control back through onDone, and a flash passes itself on
 * from rise to fall to hiding.
 */
#include "session/level_stage.h"

#include "foundation/fade_once.h"
#include "foundation/game_object_util.h"
#include "foundation/scene_names.h"
#include "input/prompts/button_prompt_set.h"
#include "input/touch/mobile_settings.h"
#include "platform/assets/content_name.h"
#include "platform/render/sprite.h"
#include "platform/tween/tween.h"
#include "ui/hud/score_digits.h"
#include "ui/screens/pause_menu.h"

namespace {

const PrefabName kVictorySeal{"hud/victory_seal"};
constexpr std::string_view kFadeOverlay = "Fade";
constexpr std::string_view kEndOverlay = "EndOverlay";
constexpr std::string_view kFlashOverlay = "Flash";
constexpr std::string_view kScore = "Score";
constexpr std::string_view kPrompts = "Prompts";
constexpr std::string_view kEpilogueTag = "EpilogueTag";

// Greater z lies further back: the level root at 100 is behind the floor layer at 95. Likewise a
// positive offset pushes scenery back and a negative one brings it forward.
constexpr float kLevelDepth = 100;
constexpr float kFloorLayerDepth = 95;
constexpr float kUnderLayerOffset = 0.55F;
constexpr float kPropOffset = -0.01F;
const Vec3 kVictorySealPosition{620, 20, 0};
/// On a touch screen the corner holds the strike button, which stays up while the player walks off.
const Vec3 kTouchVictorySealPosition{320, 20, 0};

constexpr int kFadeSteps = 10;
constexpr int kFadeInHold = 10;
constexpr Color kFlashColor{1, 0, 0, 1};
constexpr float kFlashRiseSeconds = 0.2F;
constexpr float kFlashFallSeconds = 1;

enum class OwnDepth { Ignored, Added };

void SortByHeight(const Ref<GameObject>& group, OwnDepth ownDepth, float offset) {
    for (const Ref<GameObject>& child : GameObjectUtil::GetChildren(group)) {
        // The piece's own z is read before SetZ replaces it. A prop with height depth 12, own z
        // 0.2 and offset -0.01 ends up at 12.19. With OwnDepth::Ignored the 0.2 would not count. A
        // second sort of the same group starts from the z this one has set.
        const float own = ownDepth == OwnDepth::Added ? child->LocalPosition().z : 0;
        GameObjectUtil::SetZ(child, Space::World, GameObjectUtil::GetDepthFor(*child) + own + offset);
    }
}

Tween& TweenColor(const Ref<Sprite>& sprite, Color color, float seconds) {
    // Stops a tween still at work on this sprite, so that two do not pull at its colour. A flash
    // that interrupts another goes on from the colour reached so far.
    Tween::Kill(*sprite);
    return Tween::To(Tweened::Of(sprite, &Sprite::GetColor, &Sprite::SetColor), color, seconds);
}

}  // namespace

// The level scene has to be loaded by now, because the lookups start at the level root and go down
// through its HUD and layout.
void LevelStage::Bind() {
    levelRoot = GameObject::Find(names::kLevelRoot);
    layout = levelRoot->FindChild(names::kLayout);
    hudRoot = levelRoot->FindChild(names::kHudRoot);
    fadeOverlay = hudRoot->FindChild(kFadeOverlay);
    endOverlay = hudRoot->FindChild(kEndOverlay);
    flashOverlay = hudRoot->FindChild(kFlashOverlay)->GetComponent<Sprite>();
    scoreDigits = hudRoot->FindChild(kScore)->GetComponent<ScoreDigits>();
    buttonPrompts = hudRoot->FindChild(kPrompts)->GetComponent<ButtonPromptSet>();
    endOverlay->SetActive(false);

    pauseOverlay = GameObjectUtil::InstantiatePrefab(PauseMenu::kPrefab);
    victoryObject = GameObjectUtil::InstantiatePrefab(kVictorySeal, hudRoot);
    victoryObject->SetLocalPosition(MobileSettings::IsMobile() ? kTouchVictorySealPosition : kVictorySealPosition);
    victoryObject->SetActive(false);
}

void LevelStage::SortScenery() const {
    // Parents go first: moving the root or the floor layer carries the children along, which would
    // spoil world depths already given to them.
    GameObjectUtil::SetZ(levelRoot, Space::World, kLevelDepth);
    GameObjectUtil::SetZ(layout->FindChild(names::kLayoutFloorLayer), Space::World, kFloorLayerDepth);
    DepthSortGroup3();
    DepthSortGroup2();
    DepthSortGroup1();
}

void LevelStage::DepthSortGroup1() const {
    const Ref<GameObject> floorLayer = layout->FindChild(names::kLayoutFloorLayer);
    SortByHeight(GameObjectUtil::FindChild(floorLayer, names::kLayoutSorted), OwnDepth::Added, 0);
}

void LevelStage::DepthSortGroup2() const {
    const Ref<GameObject> underLayer = layout->FindChild(names::kLayoutUnderLayer);
    // The pieces' own z is left out here, so their order rests on height alone.
    SortByHeight(GameObjectUtil::FindChild(underLayer, names::kLayoutSorted), OwnDepth::Ignored, kUnderLayerOffset);
}

void LevelStage::DepthSortGroup3() const {
    SortByHeight(layout->FindChild(names::kLayoutProps), OwnDepth::Added, kPropOffset);
}

void LevelStage::ShowEpilogueTag() const {
    GameObjectUtil::SetActive(hudRoot->FindChild(kEpilogueTag), true);
}

void LevelStage::FadeOutThen(Callback onDone) const {
    // The overlay is not hidden when it is full, so whatever onDone clears away or loads happens
    // behind it.
    FadeOnce(fadeOverlay, {.from = 0, .to = 1, .steps = kFadeSteps}, std::move(onDone));
    GameObjectUtil::SetActive(fadeOverlay, true);
}

void LevelStage::FadeInThen(Callback onDone) const {
    // It is the overlay that fades out, and the level comes into view as it does.
    FadeOutAndHide(fadeOverlay, {.steps = kFadeSteps, .hold = kFadeInHold}, std::move(onDone));
    GameObjectUtil::SetActive(fadeOverlay, true);
}

// Reaches full red in 0.2 seconds, then FadeFlashOut takes one second to clear it. Each stage is
// started by the completion of the one before.
void LevelStage::Flash() {
    if (!flashOverlay) return;
    flashOverlay->Object().SetActive(true);
    TweenColor(flashOverlay, kFlashColor, kFlashRiseSeconds)
        .With(Ease::Linear)
        .OnComplete({this, &LevelStage::FadeFlashOut});
}

void LevelStage::FadeFlashOut() {
    // Only the alpha goes to 0 while the red stays, so the overlay thins out without darkening
    // first.
    TweenColor(flashOverlay, kFlashColor.WithAlpha(0), kFlashFallSeconds)
        .With(Ease::InOutBounce)
        .OnComplete({this, &LevelStage::HideFlashOverlay});
}

void LevelStage::HideFlashOverlay() {
    flashOverlay->Object().SetActive(false);
}
