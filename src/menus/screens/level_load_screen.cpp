#include "menus/screens/level_load_screen.h"

#include "session/game_bootstrap.h"
#include "ui/framework/menu_input_focus.h"

namespace {

constexpr int kDepth = 80;

}  // namespace

LevelLoadScreen::LevelLoadScreen() : MenuDialog(kDepth) {
    SetReady(false);
}

void LevelLoadScreen::Configure() {
    Setup(PrefabKind::Screen, "level_load");
}

void LevelLoadScreen::StartLoading() {
    MenuInputFocus::Instance().SetTarget(nullptr);
    GameBootstrap::LoadLevelFromMenu();
}
