/*
 * Drives an intro from its setup to the loading of the menu. Setup resets the shared state,
 * instantiates the prefab, initialises the modules and starts the tree; FixedUpdate then ticks the
 * timers and Update watches for a skip. A skip by key, pad or button goes through CoverAndLeave,
 * which fades the cover in and then calls LoadNextScene unless a load is already pending.
 * LoadNextScene stops the tree, has End reset the modules, and loads the menu.
 */
#include "presentation/intro/level_intro.h"

#include "foundation/countdown_trigger.h"
#include "foundation/game_object_util.h"
#include "foundation/localized_text.h"
#include "foundation/scene_names.h"
#include "platform/core/service.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "platform/widgets/button.h"
#include "presentation/intro/intro_catalog.h"
#include "presentation/intro/intro_names.h"
#include "presentation/intro/intro_tree_runner.h"
#include "presentation/intro/modules/intro_camera.h"
#include "presentation/intro/modules/intro_dialogue.h"
#include "presentation/intro/modules/intro_emitters.h"
#include "presentation/intro/modules/intro_groups.h"
#include "presentation/intro/modules/intro_objects.h"
#include "presentation/intro/modules/intro_sprites.h"
#include "presentation/intro/modules/intro_tweens.h"
#include "presentation/intro/modules/sound_cue_catalog.h"
#include "presentation/intro/modules/typewriter_text.h"
#include "session/scenes.h"
#include "ui/widgets/text_label.h"

namespace {

const TextKey kSkipText{"intro.skip"};
constexpr std::string_view kIntroParent = "Stage";
constexpr std::string_view kIntroRoot = "Intro";
constexpr std::string_view kRetiredIntro = "RetiredIntro";
constexpr std::string_view kLoadingMarker = "Loading";
constexpr std::string_view kSkipButton = "Skip";
constexpr std::string_view kSkipLabel = "Label";
constexpr std::string_view kProgressBar = "Progress";
// At 50 ticks a second this is 0.6 seconds.
constexpr int kOpeningTicks = 30;

struct IntroState {
    Ref<GameObject> introParent;
    Ref<GameObject> loadingMarker;
    Ref<GameObject> skipButton;
    Ref<Sprite> progressBar;
    Ref<GameObject> introRoot;
    Ref<IntroTreeRunner> treeRunner;
    std::string levelText;
    TriggerList timers;
    float duration = 0;
    bool ended = false;
    bool waitFlag = false;
    // Lets the timers tick. A skip by key or pad lowers it; End does not.
    bool running = false;
    bool active = false;
    bool skipped = false;
};

IntroState& State() {
    return Service<IntroState>();
}

void SetWaitFlag() {
    State().waitFlag = true;
}

void ShowLoadingMarker() {
    IntroCamera::ResetView();
    GameObjectUtil::SetActive(State().loadingMarker, true);
}

void ShowSkipButton() {
    // A skip during the opening keeps the loading marker up.
    if (State().skipped) return;
    State().loadingMarker->SetActive(false);
    State().skipButton->SetActive(true);
}

void CoverAndLeave() {
    IntroState& state = State();
    // Sets the flag and tests its old value in one step, so a second request does not start
    // another fade.
    if (std::exchange(state.skipped, true)) return;
    // The tree plays on under the cover, and may reach its own exit first; the button goes with the scene.
    IntroSprites::CoverThen({state.skipButton, [] {
                                 if (!Scene::IsLoadPending()) LevelIntro::LoadNextScene();
                             }});
}

/// Unlike a key, the button leaves the timer running and the camera where it is.
void OnSkipClicked() {
    State().skipButton->SetActive(false);
    CoverAndLeave();
}

void BuildSkipPrompt() {
    IntroState& state = State();
    state.loadingMarker = GameObject::Find(kLoadingMarker);
    state.skipButton = GameObject::Find(kSkipButton);
    state.skipButton->SetActive(false);
    TextLabel(state.skipButton->FindChild(kSkipLabel)).SetText(LocalizedText::GetUpper(kSkipText));
    Event<>& onClick = state.skipButton->GetComponent<Button>()->onClick;
    // The button may already have the handler if Setup runs again in the same scene; a second one
    // would call OnSkipClicked twice for a click.
    if (onClick.Empty()) onClick.Add(&OnSkipClicked);
    // Without a marker the button stays hidden, but the key and the pad still work.
    if (state.loadingMarker) LevelIntro::After(kOpeningTicks, &ShowSkipButton);
}

void FindProgressBar(const GameObject& uiCamera) {
    State().progressBar =
        GameObjectUtil::FindChildComponent<Sprite>(uiCamera.FindChild(intro_names::kSubtitles), kProgressBar);
}

void StartProgressBar(float seconds) {
    const Ref<Sprite>& bar = State().progressBar;
    if (!bar) return;
    // Starts with a clip of no width and widens it at an even rate: an intro of 60 seconds has
    // half the bar showing after 30.
    bar->SetClipRect({0, 0, 0, 1});
    bar->Object().SetActive(true);
    Tween::To(Tweened::Of(bar, &Sprite::ClipRect, &Sprite::SetClipRect), Rect{0, 0, 1, 1}, seconds).With(Ease::Linear);
}

void BeginProgress() {
    // The root is null once End has run.
    if (State().introRoot) StartProgressBar(State().duration);
}

void InitModules(const Ref<GameObject>& introRoot, const Ref<GameObject>& uiCamera) {
    // The groups come first: they hide the dialogue's panels, one of which must end up showing.
    IntroGroups::Init(introRoot);
    IntroDialogue::Init(introRoot, State().levelText);
    IntroEmitters::Init(introRoot);
    IntroObjects::Init(introRoot);
    IntroTweens::Init(introRoot);
    IntroSprites::Init(uiCamera);
    TypewriterText::Init(uiCamera);
    IntroCamera::Init(Camera::Main(), introRoot);
}

void ResetModules() {
    TypewriterText::Reset();
    IntroDialogue::Reset();
    IntroGroups::Reset();
    IntroEmitters::Reset();
    IntroObjects::Reset();
    IntroCamera::Reset();
    SoundCueCatalog::Reset();
    IntroTweens::Reset();
    IntroSprites::Reset();
}

}  // namespace

void LevelIntro::Setup(int index) {
    IntroState& state = State();
    // Before BuildSkipPrompt, which adds a timer of its own.
    state.timers.Clear();
    state.ended = state.skipped = state.waitFlag = false;
    state.running = state.active = true;
    Display::GetInstance().keepAwake = true;

    const Ref<GameObject> uiCamera = GameObject::Find(names::kUiCamera);
    BuildSkipPrompt();
    FindProgressBar(*uiCamera);
    // The scene may already hold an object of this name. It is renamed as well as hidden, so that
    // the name belongs to the intro created below.
    if (const Ref<GameObject> placeholder = GameObject::Find(kIntroRoot)) {
        placeholder->SetName(kRetiredIntro);
        placeholder->SetActive(false);
    }

    state.introParent = GameObject::Find(kIntroParent);
    state.introRoot = GameObjectUtil::InstantiatePrefab(IntroCatalog::GetPrefab(index), state.introParent);
    state.introRoot->SetName(kIntroRoot);
    state.levelText = IntroCatalog::GetLevelText(index);
    state.duration = IntroCatalog::GetDuration(index);
    state.treeRunner = state.introRoot->GetComponent<IntroTreeRunner>();
    // The modules need the level text set above, and must be ready before the tree starts, as its
    // tasks use them.
    InitModules(state.introRoot, uiCamera);
    state.treeRunner->StartTree();
    After(kOpeningTicks, &BeginProgress);
}

void LevelIntro::After(int ticks, Callback action) {
    // A delay of 25 ticks is half a second. For 0 the action has run before After returns; a
    // queued one is dropped if End comes first.
    ticks == 0 ? action() : State().timers.Add(ticks, std::move(action));
}

void LevelIntro::ClearWaitFlag(int ticks) {
    // Lowered first, because with 0 ticks After raises it at once.
    State().waitFlag = false;
    After(ticks, &SetWaitFlag);
}

bool LevelIntro::WaitFlag() {
    return State().waitFlag;
}

void LevelIntro::End() {
    IntroState& state = State();
    state.ended = true;
    // Nothing queued may run on modules that are about to be reset.
    state.timers.Clear();
    GameObjectUtil::SetActive(state.skipButton, false);
    ShowLoadingMarker();
    state.active = false;
    if (state.progressBar) state.progressBar->Object().SetActive(false);
    ResetModules();
    state.introParent = nullptr;
    state.introRoot = nullptr;
}

bool LevelIntro::Ended() {
    return State().ended;
}

bool LevelIntro::IsActive() {
    return State().active;
}

void LevelIntro::LoadNextScene() {
    // Before End, so that no task goes on using modules already reset.
    if (State().treeRunner) State().treeRunner->StopTree();
    Display::GetInstance().keepAwake = false;
    End();
    Scene::Load(scenes::kMenu);
}

void LevelIntro::FixedUpdate() {
    // After a skip by key or pad the timers stand still while the cover fades in.
    if (State().running) State().timers.Tick();
}

void LevelIntro::Update() {
    Skip();
}

void LevelIntro::Skip() {
    IntroState& state = State();
    if (state.ended || !state.running || state.skipped) return;
    if (!Input::GetKeyDown(Key::Escape) && !Input::ActivePad().WasPressed(PadControl::Action1)) return;
    state.running = false;
    ShowLoadingMarker();
    state.skipButton->SetActive(false);
    CoverAndLeave();
}
