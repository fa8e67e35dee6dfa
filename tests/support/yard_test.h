#pragma once

#include "characters/character.h"
#include "session/level_session.h"
#include "session/profile/player_profile.h"
#include "support/play_test.h"

/// The real game with every level's layout replaced by one small yard: a player, three targets who stand still,
/// and a taxi to call.
class YardTest : public PlayTest {
protected:
    void OnLaunch() override;

    static LevelSession& Session() { return LevelSession::Instance(); }
    static PlayerProfile& Profile();
    static const CharacterPtr& Player();
    static void KillTargets();
    /// An object below the HUD's root, active or not.
    static Ref<GameObject> Hud(std::string_view path);
    /// The text of a label, or of a text with its shadow.
    static std::string TextOf(const Ref<GameObject>& object);
    /// How often the analytics log has the event.
    static int CountEvents(std::string_view event);

    /// Steps until the level has been left and a level runs again.
    void AwaitNextRun();
    void AwaitEndState(EndState state);
};
