#pragma once

#include "platform/core/ref.h"
#include "ui/hud/hud_message_id.h"

class GameObject;
class Sprite;
class Text;

/// The box that shows one notice with its icon, and fades itself in and out.
class HudMessagePanel : public Tracked {
public:
    void Init(const Ref<GameObject>& panel);
    /// Destroys the panel's objects.
    void Release();
    void Reset() { messageId = HudMessageId::None; }

    void SetMessage(HudMessageId id);
    void Show();
    void Hide() { shown = false; }
    /// Stays true until the panel has faded out.
    bool IsShown() const;

private:
    void Tick();
    void StepBackground(float step);
    void StepContent(float step);

    bool shown = false;
    float backgroundAlpha = 0;
    float contentAlpha = 0;
    HudMessageId messageId = HudMessageId::None;
    Ref<GameObject> root;
    Ref<Text> label;
    Ref<Sprite> icon;
    Ref<Sprite> iconShadow;
    Ref<Sprite> background;
    Ref<Sprite> frameSprite;
};
