/*
 * Makes each launch register the game with the fixture's current options.
 */
#include "support/game_test.h"

#include "app/registration/registration.h"

void GameTest::OnLaunch() {
    RegisterGame(options);
}
