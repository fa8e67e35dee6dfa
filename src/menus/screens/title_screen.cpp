#include "menus/screens/title_screen.h"

#include "foundation/fade_once.h"
#include "foundation/scene_changer.h"
#include "menus/pages/main_menu_pages.h"
#include "platform/assets/content_name.h"
#include "platform/scene/game_object.h"
#include "ui/framework/menu_input_focus.h"

namespace {

constexpr int kDepth = 100;
constexpr int kPageDepth = 99;
constexpr int kFadeFrames = 30;
constexpr int kLogoAloneFrames = 80;

constexpr std::string_view kLogo = "Logo";
constexpr std::string_view kTagline = "Tagline";
constexpr std::string_view kPrompt = "Prompt";
const TextKey kPromptKey{"title.prompt"};

}  // namespace

TitleScreen::TitleScreen() : MenuDialog(kDepth) {}

TitleScreen::~TitleScreen() {
    queue.StopAndClear();
}

void TitleScreen::Configure() {
    Setup(PrefabKind::Screen, "title");
}

void TitleScreen::OnBuilt() {
    Part(kPrompt)->SetActive(false);
    LabelPair(Part(kPrompt)).SetCaption(kPromptKey);
    Part(kLogo)->SetActive(false);
    Part(kTagline)->SetActive(false);
    page.Build(kPageDepth);
}

void TitleScreen::OnShown() {
    page.ShowAnimated();
    QueueFadeIn(kLogo);
    queue.EnqueueWait(kLogoAloneFrames);
    QueueFadeIn(kTagline);
    QueueFadeIn(kPrompt);
}

void TitleScreen::OnHidden() {
    page.HideAnimated();
}

void TitleScreen::QueueFadeIn(std::string_view partName) {
    queue.Enqueue({this, [this, partName] { FadeInPart(Part(partName)); }});
}

void TitleScreen::FadeInPart(const Ref<GameObject>& part) {
    part->SetActive(true);
    FadeOnce(part, {.from = 0, .to = 1, .steps = kFadeFrames});
}

void TitleScreen::FadeOutPart(const Ref<GameObject>& part) {
    FadeOutAndHide(part, {.steps = kFadeFrames});
}

void TitleScreen::OnContinuePressed() {
    MenuInputFocus::Instance().SetTarget(nullptr);
    queue.StopAndClear();
    Continue();
}

void TitleScreen::Continue() {
    if (HasGameToContinue()) {
        ShowLevelChoice();
    } else {
        SceneChanger::RequestNewGame();
    }
}
