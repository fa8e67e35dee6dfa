/*
 * Queues messages and shows the front one as an object made from a prefab. Update opens it in one
 * frame and looks for a press only in later ones, so the press that caused a message cannot close
 * it at once. IsOpen is true from the moment a message is queued.
 */
#include "platform/services/dialogs.h"

#include "platform/assets/resources.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/text.h"
#include "platform/scene/game_object.h"

WindowDialogs::WindowDialogs(std::string prefab) : prefab(std::move(prefab)) {
    // Last in the frame, so that the press that closes a dialog finds it still open everywhere else.
    Engine::Current().EveryFrame(Phase::EndOfFrame, {this, &WindowDialogs::Update});
}

void WindowDialogs::ShowMessage(std::string_view title, std::string_view message, Callback onClosed) {
    messages.push_back({std::string(title), std::string(message), std::move(onClosed)});
}

void WindowDialogs::ShowRatePrompt(std::string_view /*title*/, std::string_view /*message*/,
                                   Delegate<void(RatePromptResult)> onResult) {
    onResult(RatePromptResult::Declined);
}

void WindowDialogs::Update() {
    if (messages.empty()) return;
    if (!shown) {
        Open(messages.front());
    } else if (Input::AnyKeyDown() || Input::ActivePad().AnyButtonWasPressed()) {
        shown->DestroyImmediate();
        // The callback is taken out and the message removed before the call, so the callback may
        // queue another message and finds IsOpen false if this was the last.
        const Callback onClosed = std::move(messages.front().onClosed);
        messages.pop_front();
        onClosed();
    }
}

void WindowDialogs::Open(const Message& message) {
    shown = GameObject::Instantiate(*Resources::GetInstance().LoadPrefab(prefab));
    shown->KeepAcrossScenes();
    shown->FindChild("Title")->GetComponent<Text>()->SetText(message.title);
    shown->FindChild("Message")->GetComponent<Text>()->SetText(message.text);
}
