#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

enum class ScorePopupKind { Score = 0, Text = 1 };

/// One text that rises from the player, fading in on the first half of its way and out on the second. It rises from
/// where the player is, not from where the player was, so that a player walking up never walks into it, and is
/// drawn with the interface, over all that stands in the level, and kept whole on the screen. Where it would start
/// under a touch control, one of the HUD's panels or a card that what is said keeps clear of, it starts above it, or
/// below where the top of the screen leaves no room; one above it is as far as it rises.
/// Its prefab is hud/score_popup.
class ScorePopup final : public Component {
public:
    void Init();
    void ShowScore(int amount, std::string_view text);
    void ShowText(int amount, std::string_view text);
    void Begin();
    /// Its labels are found by name, so there is nothing to forget but the popup itself.
    void Release();
    /// Where on screen each score under way lies from now to the end of its rise: what is said keeps clear of it.
    static std::vector<Rect> PathsOnScreen();
    /// Where its letters lie on screen while it is under way.
    std::optional<Rect> TextOnScreen() const;

    Callback onHalfway;

private:
    void Rise(Callback onArrived);
    void Continue();
    float Risen() const { return risen; }
    /// Places it that high over its start above the reference.
    void SetRisen(float height);
    /// Where its letters lie on screen, whether it shows yet or not.
    std::optional<Rect> LettersOnScreen() const;
    /// Its letters stand aside while a card covers them and it finds no room clear of the card.
    void ShowLetters(bool shown);

    ScorePopupKind kind = ScorePopupKind::Score;
    Ref<GameObject> reference;
    /// How far it has risen, and its depth, in front of the crowd.
    float risen = 0;
    float depth = 0;
    /// Where it rises from when there is no reference to follow.
    Vec3 origin{};
    /// Where its letters lay on screen as it began, and how far it was moved then to start clear.
    std::optional<Rect> start;
    Vec2 lift{};
    /// Where the top of its letters was drawn in the last frame, and where it would have been had nothing held it.
    struct Held {
        float top;
        float natural;
    };
    std::optional<Held> held;
    /// Whether its letters stand aside.
    bool hidden = false;
};

/// A character's score popups, which start one after another.
class FloatingScore : public Tracked {
public:
    void Attach(const Ref<GameObject>& body);
    void Show(int amount, std::string_view text, ScorePopupKind kind = ScorePopupKind::Score);
    /// The end of a popup's run.
    static void DisposePopup(ScorePopup& popup);
    void DisposeAll();

private:
    void TryStartNext();
    void OnPopupHalfway();

    Ref<GameObject> anchor;
    std::vector<Ref<ScorePopup>> waiting;
    bool idle = true;
};
