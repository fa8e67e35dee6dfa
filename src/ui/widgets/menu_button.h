#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "platform/core/callback.h"
#include "ui/widgets/text_label.h"

class SpriteAnimator;

using ObjectCallback = Delegate<void(const std::any&)>;

/// Each is the frame of the button's clip that shows it.
enum class MenuButtonState { Normal = 0, Pressed = 1, Disabled = 2 };

/// A touch button around an animator with a collider, on the object itself or on its child Face; the prefab ui/button
/// is one. MenuButtonRegistry makes the buttons and hands them their touches.
class MenuButton final : public Tracked, public std::enable_shared_from_this<MenuButton> {
public:
    MenuButton(const Ref<GameObject>& root, ObjectCallback callback, std::any argument);

    // These three are ignored while it is disabled or hidden.
    void Press();
    void Release();
    /// Only while it is pressed, as a new button is.
    void Click();

    void SetState(MenuButtonState wanted);
    /// Ignored while it is hidden.
    void SetEnabled(bool on);
    void SetVisible(bool shown);
    bool IsVisible() const { return visible; }
    void SetLabel(std::string_view text, Snap reposition = Snap::No) { label.SetText(text, reposition); }
    void SetCallback(ObjectCallback action, std::any actionArgument);
    void SetColliderEnabled(bool on);

    bool IsTarget(const Ref<GameObject>& other) const { return other && other == target; }
    bool IsObject(const Ref<GameObject>& other) const { return other && other == object; }
    const Ref<GameObject>& GetGameObject() const { return object; }

    void FindParts();
    void ClearParts();
    void Dispose();

private:
    bool Answers() const { return enabled && visible; }

    Ref<GameObject> object;
    ObjectCallback callback;
    std::any argument;
    Ref<GameObject> target;
    Ref<SpriteAnimator> animator;
    TextLabel label;
    MenuButtonState state = MenuButtonState::Normal;
    bool visible = true;
    bool enabled = true;
    bool pressed = true;
};

/// A MenuButton with a caption that stands for its argument, and is hidden when there is none.
class LabelledMenuButton final : public Tracked {
public:
    LabelledMenuButton(const Ref<GameObject>& root, std::any argument, ObjectCallback callback,
                       std::string_view caption);

    void OnClick(const std::any& clicked) const { userCallback(clicked); }
    void SetEnabled(bool on);
    void SetVisible(bool shown);
    const std::any& GetArgument() const { return argument; }
    void Dispose();

private:
    Ref<GameObject> object;
    std::any argument;
    ObjectCallback userCallback;
    Ref<MenuButton> button;
};
