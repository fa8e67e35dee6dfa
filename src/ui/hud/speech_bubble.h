#pragma once

#include <string>
#include <utility>

#include "foundation/action_queue.h"
#include "foundation/countdown_trigger.h"
#include "platform/scene/component.h"
#include "ui/widgets/text_label.h"

class Sprite;

/// The bubble over a character's head: types out a line, stays for a time that grows with it, and fades.
/// Near an edge of the view it slides sideways over its tail, so that the whole line can be read.
/// Its prefab is hud/speech_bubble.
class SpeechBubble final : public Component {
public:
    static constexpr int kMaxLineLength = 45;

    /// Breaks a text at spaces into lines of at most kMaxLineLength characters.
    static std::string Layout(std::string_view text);

    void Init();
    /// A line asked for while the bubble is up is dropped.
    void Show(std::string_view text, int baseFrames);
    /// Destroys the bubble.
    void Hide();
    bool IsShowing() const { return showing; }

private:
    void Update() override;
    void LateUpdate() override;
    /// Runs the action once, that many frames from now.
    void StartTimer(int frames, Callback action);
    void SetText(std::string_view text);
    void FadeOut();
    void Finish();

    Ref<Sprite> frame;
    TextLabel label;
    bool showing = false;
    ActionQueue queue;
    TriggerList timers;
};
