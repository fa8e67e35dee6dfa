#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/action_queue.h"
#include "foundation/countdown_trigger.h"
#include "platform/scene/component.h"
#include "ui/widgets/text_label.h"

class Sprite;

/// A marker that points the player at something in the level, a guide arrow say: what is said keeps clear of it.
class SpeechClearance final : public Component {
public:
    /// Where the markers that show now lie on screen.
    static std::vector<Rect> AreasOnScreen();
    /// Where those lie that the interface draws, over the level: a card, say, that hides what lies under it.
    static std::vector<Rect> CardsOnScreen();

private:
    static std::vector<Rect> Shown(bool overLevelOnly);
    void OnEnable() override;
    void OnDisable() override;
};

/// The bubble over a character's head: types out a line, stays for a time that grows with it, and fades.
/// It is drawn by the interface's camera, behind all of the interface and in front of the whole level, so that nothing
/// that marks a thing in the level covers what is said. However far the camera zooms, it is drawn at the size it has in
/// a view at rest; near an edge of the view, or under the touch controls along its top, the frame and line slide into
/// the clear, and off the touch use marker, above it or, where the top leaves no room, below it. The tail points at the
/// speaker as long as the frame spans it. A line also keeps clear of what would make it or the scene unreadable: of
/// lines started before it, of the player's figure, of the scores rising from the player, of the HUD's panels, of the
/// touch controls, of the badges over machines in reach and of the icons over units' heads.
/// Where its place over the head meets one of them, it moves to the nearest free place, above or beside, or below
/// where neither is free, and stays there while it is free. It stands upright however its speaker lies. Its prefab is
/// hud/speech_bubble.
class SpeechBubble final : public Component {
public:
    static constexpr int kMaxLineLength = 45;
    /// The interface's depth for what is said: behind the HUD and every screen, the level's loading included.
    static constexpr float kDrawnDepth = 300;

    /// Where the panels that the level's HUD lays over it lie on screen.
    static std::vector<Rect> HudPanelsOnScreen();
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
    /// Lays the bubble out over its speaker at the end of the frame, once everyone has been turned upright.
    void Place();
    /// Runs the action once, that many frames from now.
    void StartTimer(int frames, Callback action);
    void SetText(std::string_view text);
    void FadeOut();
    void Finish();
    /// The least move from `by` that brings the whole line, at `whole` before any move, clear of all that is taken,
    /// inside [low, high]; the nearest of what overlaps least where nothing is clear.
    Vec2 ClearPlace(const Rect& whole, Vec2 by, const std::vector<Rect>& taken, Vec2 low, Vec2 high, float gap) const;

    Ref<Sprite> frame;
    Ref<GameObject> tail;
    /// Where the frame, the label and the tail sit under the bubble's own object before any slide.
    Vec3 frameHome{};
    Vec3 labelHome{};
    Vec3 tailHome{};
    /// The frame that the whole line fills once typed, under the frame's own object.
    Rect wholeFrame{};
    /// Where the whole line lies as drawn, tail included: what lines started later keep clear of.
    Rect claimed{};
    /// The move off its place over the head that it was drawn with last, and the frame it was laid out in.
    Vec2 moved{};
    int placedAt = -1;
    TextLabel label;
    bool showing = false;
    ActionQueue queue;
    TriggerList timers;
};
