#pragma once

#include <string>
#include <utility>

#include "foundation/action_queue.h"
#include "foundation/countdown_trigger.h"
#include "platform/scene/component.h"
#include "ui/widgets/text_label.h"

class Sprite;

/// The bubble over a character's head: types out a line, stays for a time that grows with it, and fades.
/// It is drawn by the interface's camera, behind all of the interface and in front of the whole level, so that nothing
/// that marks a thing in the level covers what is said. However far the camera zooms, it is drawn at the size it has in
/// a view at rest; near an edge of the view, or under the touch controls along its top, the frame and line slide into
/// the clear, and off the touch use marker, above it or, where the top leaves no room, below it. The tail points at the
/// speaker as long as the frame spans it. Its prefab is hud/speech_bubble.
class SpeechBubble final : public Component {
public:
    static constexpr int kMaxLineLength = 45;
    /// The interface's depth for what is said: behind the HUD and every screen, the level's loading included.
    static constexpr float kDrawnDepth = 300;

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
    Ref<GameObject> tail;
    /// Where the frame, the label and the tail sit under the bubble's own object before any slide.
    Vec3 frameHome{};
    Vec3 labelHome{};
    Vec3 tailHome{};
    TextLabel label;
    bool showing = false;
    ActionQueue queue;
    TriggerList timers;
};
