/*
 * Sends its object one message at the start and another each time a button reports a press.
 */
#include "foundation/debug/message_tester.h"

#include "platform/scene/game_object.h"

void MessageTester::Start() {
    Object().SendMessage("TestStarted");
}

void MessageTester::OnGui() {
    if (Button({10, 10, 150, 40}, "Send a number")) Object().SendMessage("TestNumber 100");
    if (Button({10, 60, 150, 40}, "Send a pair")) Object().SendMessage("TestPair key=value");
}
