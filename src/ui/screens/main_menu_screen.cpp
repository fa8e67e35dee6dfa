/*
 * Builds and switches the pages of the main menu for both the desktop and the touch edition. The
 * pages of both are created together, and MobileSettings::IsMobile picks the root page, hub, panel
 * and language page at each call. Showing the screen brings up the root page, which takes the
 * focus once the transition is done. The options hub can also open over another screen;
 * coveredPage then remembers where the focus was, and BackToRootPage hands it back.
 */
#include "ui/screens/main_menu_screen.h"

#include "input/touch/mobile_settings.h"
#include "menus/dialogs/chat_options_dialog.h"
#include "menus/dialogs/input_hint_dialog.h"
#include "menus/dialogs/message_dialog.h"
#include "menus/dialogs/new_game_dialog.h"
#include "menus/dialogs/scene_load_dialog.h"
#include "menus/pages/main_menu_pages.h"
#include "menus/pages/options/controls_pages.h"
#include "menus/pages/options/extras_page.h"
#include "menus/pages/options/info_pages.h"
#include "menus/pages/options/language_pages.h"
#include "menus/pages/options/mobile_game_options_page.h"
#include "menus/pages/options/sound_options_pages.h"
#include "menus/pages/options_hubs.h"
#include "platform/scene/game_object.h"
#include "ui/framework/menu_input_focus.h"
#include "ui/framework/menu_names.h"

namespace {

constexpr int kDepth = 200;
constexpr int kRootPageDepth = 100;
constexpr int kTouchRootPageDepth = 300;
constexpr int kHubDepth = 90;
constexpr int kSubPageDepth = 80;
constexpr int kControlsDepth = 60;

constexpr std::string_view kTouchPanel = "TouchPanel";

}  // namespace

// Held by value in one block, so the pages and dialogs live exactly as long as the screen. Other
// code gets references through the getters and must not keep them longer.
struct MainMenuScreen::Pages {
    MainMenuPage root;
    MobileMainMenuPage touchRoot;
    OptionsPage hub;
    MobileOptionsPage touchHub;
    DisplaySoundOptionsPage displaySound;
    MobileSoundOptionsPage touchSound;
    ControlsPage controls;
    ControlSchemePage controlScheme;
    InfoPage info;
    ExtraInfoPage extraInfo;
    ExtrasPage extras;
    LanguagePage language;
    MobileLanguagePage touchLanguage;
    MobileGameOptionsPage touchGameOptions;
    NewGameDialog newGame;
    MessageDialog message;
    ChatOptionsDialog chatOptions;
    SceneLoadDialog sceneLoad;
    InputHintDialog hints{{.back = true, .confirm = true}};
};

MainMenuScreen::MainMenuScreen() : MenuDialog(kDepth), pages(std::make_unique<Pages>()) {}

// Defaulted here and not in the header, because deleting Pages needs its full definition.
MainMenuScreen::~MainMenuScreen() = default;

void MainMenuScreen::Configure() {
    Setup(PrefabKind::Screen, "main_menu");
}

void MainMenuScreen::OnBuilt() {
    using List = std::initializer_list<MenuDialog*>;
    Pages& p = *pages;
    // Both root pages are built whatever the edition, then the items of the unused one are hidden:
    // the desktop root's on mobile, the touch root's elsewhere.
    p.root.Build(kRootPageDepth);
    p.touchRoot.Build(kTouchRootPageDepth);
    (MobileSettings::IsMobile() ? static_cast<MenuPage&>(p.root) : p.touchRoot).HideAllItemObjects();
    p.hints.BuildUnder(*this);
    MenuInputFocus::Instance().Init();

    for (MenuDialog* hub : List{&p.hub, &p.touchHub}) hub->Build(kHubDepth);
    // Sub-pages of both editions are built too, so the getters below return built pages once
    // OnBuilt has run.
    for (MenuDialog* page : List{&p.displaySound, &p.touchSound, &p.language, &p.touchLanguage, &p.touchGameOptions}) {
        page->Build(kSubPageDepth);
    }
    for (MenuDialog* page : List{&p.controls, &p.controlScheme}) page->Build(kControlsDepth);
    for (MenuDialog* page : List{&p.info, &p.extraInfo, &p.extras}) page->Build(kSubPageDepth);
    for (MenuDialog* dialog : List{&p.newGame, &p.message, &p.chatOptions, &p.sceneLoad}) dialog->Build(0);
}

void MainMenuScreen::OnShown() {
    GetRootPage().ShowAnimated();
    // Only marks an item. The page gets the focus later, in OnTransitionDone.
    GetRootPage().HighlightFirstUsable();
    if (!MobileSettings::IsMobile()) pages->hints.ShowAnimated();
}

void MainMenuScreen::OnHidden() {
    GetRootPage().HideAnimated();
}

void MainMenuScreen::OnTransitionDone() {
    GetRootPage().Focus();
}

void MainMenuScreen::ShowTitle() {
    // A root without a title object is accepted and nothing happens.
    if (const Ref<GameObject> title = GetRoot()->FindChild(menu_names::kTitle)) title->SetActive(true);
}

void MainMenuScreen::ShowOptionsHub() {
    MenuPage& hub = GetOptionsHub();
    // Recorded only when the hub is not yet open, since on a repeated call the focus target may be
    // the hub itself and closing would lead back to it. Null means that the main menu is
    // underneath. It has to be read before hub.Focus() below moves the focus.
    if (!hub.IsVisible()) coveredPage = IsVisible() ? nullptr : MenuInputFocus::Instance().GetTarget();
    HubPanel()->SetActive(true);
    LabelPair(HubPanel()).SetCaption(menu_texts::kOptions);
    hub.ShowAnimated();
    // The touch edition opens the hub with no item highlighted.
    if (!MobileSettings::IsMobile()) hub.HighlightFirstUsable();
    hub.Focus();
}

void MainMenuScreen::BackToRootPage() {
    HubPanel()->SetActive(false);
    GetOptionsHub().HideAnimated();
    GetOptionsHub().UnhighlightAll();
    // Over the main menu the focus goes back to the root page. If the hub was opened over the
    // level choice, this screen is not visible and the page noted in coveredPage gets it instead.
    MenuInputFocus::Instance().SetTarget(IsVisible() ? GetRootPage() : coveredPage);
}

void MainMenuScreen::ShowExtras() {
    // Comes first so that the hub is open and the covered page is noted before the extras page
    // appears on top.
    ShowOptionsHub();
    pages->extras.ShowAnimated();
}

void MainMenuScreen::ShowNewGameDialog() {
    pages->newGame.ShowAnimated();
}

// The panel differs by edition, so ShowOptionsHub and BackToRootPage both go through here and
// switch the same object.
Ref<GameObject> MainMenuScreen::HubPanel() const {
    return Part(MobileSettings::IsMobile() ? kTouchPanel : menu_names::kPanel);
}

// The two page classes are siblings, and the conditional operator finds no common type for them by
// itself. Casting one arm to the base lets the other convert, and the result refers to the page
// without copying it. The next two getters work alike.
MenuPage& MainMenuScreen::GetRootPage() const {
    return MobileSettings::IsMobile() ? static_cast<MenuPage&>(pages->touchRoot) : pages->root;
}

MenuPage& MainMenuScreen::GetOptionsHub() const {
    return MobileSettings::IsMobile() ? static_cast<MenuPage&>(pages->touchHub) : pages->hub;
}

LanguageChoicePage& MainMenuScreen::GetLanguagePage() const {
    return MobileSettings::IsMobile() ? static_cast<LanguageChoicePage&>(pages->touchLanguage) : pages->language;
}

// From here on the getters ignore the edition and return one fixed page, so the caller has to ask
// for the one that its edition uses.
DisplaySoundOptionsPage& MainMenuScreen::GetDisplaySoundPage() const {
    return pages->displaySound;
}
MobileSoundOptionsPage& MainMenuScreen::GetMobileSoundPage() const {
    return pages->touchSound;
}
MobileGameOptionsPage& MainMenuScreen::GetGameOptionsPage() const {
    return pages->touchGameOptions;
}
ControlsPage& MainMenuScreen::GetControlsPage() const {
    return pages->controls;
}
InfoPage& MainMenuScreen::GetInfoPage() const {
    return pages->info;
}
ExtrasPage& MainMenuScreen::GetExtrasPage() const {
    return pages->extras;
}
// Lends the dialog without showing it; ShowNewGameDialog does that.
NewGameDialog& MainMenuScreen::GetNewGameDialog() const {
    return pages->newGame;
}
MessageDialog& MainMenuScreen::GetMessageDialog() const {
    return pages->message;
}
ChatOptionsDialog& MainMenuScreen::GetChatOptionsDialog() const {
    return pages->chatOptions;
}
SceneLoadDialog& MainMenuScreen::GetSceneLoadDialog() const {
    return pages->sceneLoad;
}
