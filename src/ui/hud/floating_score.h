#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"

enum class ScorePopupKind { Score = 0, Text = 1 };

/// One text that rises from the player, fading in on the first half of its way and out on the second.
/// Its prefab is hud/score_popup.
class ScorePopup final : public Component {
public:
    void Init();
    void ShowScore(int amount, std::string_view text);
    void ShowText(int amount, std::string_view text);
    void Begin();
    /// Its labels are found by name, so there is nothing to forget but the popup itself.
    void Release();

    Callback onHalfway;

private:
    void Rise(Callback onArrived);
    void Continue();

    ScorePopupKind kind = ScorePopupKind::Score;
    Ref<GameObject> reference;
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
