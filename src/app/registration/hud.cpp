/*
 * Adds the component types of the HUD in one call. PaletteFlasher has its header in the same
 * ui/hud folder, but RegisterUtilities adds it.
 */
#include "app/registration/registration.h"
#include "platform/scene/component_registry.h"
#include "ui/hud/chat_vote_panel.h"
#include "ui/hud/countdown_clock.h"
#include "ui/hud/floating_score.h"
#include "ui/hud/hint_popup.h"
#include "ui/hud/hud_extras.h"
#include "ui/hud/hud_menu_button.h"
#include "ui/hud/score_digits.h"
#include "ui/hud/speech_bubble.h"

void RegisterHud(ComponentRegistry& components) {
    components.Add<ChatVotePanel, CountdownClock, FocusLossPause, HintPopup, HudMenuButton, HueCycleSprite, ScoreDigits,
                   ScorePopup, ScrollRoll, SpeechBubble, SpeechClearance>();
}
