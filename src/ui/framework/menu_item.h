#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/callback.h"
#include "ui/framework/menu_palette.h"
#include "ui/widgets/label_pair.h"

class GameObject;
class MenuItemLink;
class PickingTarget;

/// One entry of a menu, around an instance of the prefab ui/item or a relative. Keys and pad reach it through its
/// page, the pointer and touches through its own collider. Every child of the entry object is optional.
class MenuItem final : public Tracked {
public:
    MenuItem() = default;
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;
    ~MenuItem();

    /// Without an object the item stays unavailable.
    void Init(const Ref<GameObject>& object, Callback press, Callback highlight = nullptr, Callback cancel = nullptr);
    void Dispose();

    /// An unavailable item looks locked, and ignores presses and touches.
    void SetAvailable(bool isAvailable);
    bool IsAvailable() const { return available; }
    /// A disabled item keeps the highlight, or the lack of it, that it has.
    void SetEnabled(bool isEnabled) { enabled = isEnabled; }
    bool IsEnabled() const { return enabled; }
    /// For navigation only; SetVisible is for the eye only.
    void SetShown(bool isShown) { shown = isShown; }
    bool IsShown() const { return shown; }
    void SetVisible(bool visible);
    bool IsUsable() const { return enabled && shown && available; }
    void SetHoverHighlight(bool hover) { hoverHighlight = hover; }
    /// Whether the pointer highlights the item.
    bool GetFlag() const { return hoverHighlight; }

    void Highlight();
    void Unhighlight();
    bool IsHighlighted() const { return highlighted; }
    void Press();
    /// Whether a press does more than click: an option's row, which left and right step, has nothing to do.
    bool Acts() const { return static_cast<bool>(pressAction); }
    /// While the press action runs: whether it came from a finger or the mouse.
    bool WasTapped() const { return tapped; }

    void SetCaption(std::string_view text) { labels.SetText(text); }
    void SetSubCaption(std::string_view text) { labels.shadow.SetText(text); }
    /// Also resets the highlight colours.
    void SetNormalColors(ItemColors colors);
    void SetHighlightColors(ItemColors colors) { highlightColors = colors; }
    void SetStyle(const ItemStyle& style);
    /// These two last until the highlight next changes.
    void SetCaptionColor(Color color) { labels.text.SetColor(color); }
    void SetSubCaptionColor(Color color) { labels.shadow.SetColor(color); }

    void ShowMarker();
    void HideMarker();
    /// Plays the clip on the item's icon, if it has both.
    void PlayAnimation(std::string_view clip);
    /// Without its icon, the caption that stood beside it moves into the middle of the item.
    void SetIconShown(bool shown);
    /// Puts out the icon where it stands, while the input that it names would press something else; the caption
    /// keeps its place.
    void SetIconOut(bool out);

    const Ref<GameObject>& GetRoot() const { return root; }
    const LabelPair& GetLabels() const { return labels; }
    std::string GetName() const;

    /// Runs when a touch lands on the item, before it lights up.
    void SetBeforeTouch(Callback action) { beforeTouch = std::move(action); }
    void OnTouchDown();
    void OnTap();
    void OnTouchCancel();

    static void PlayClick();

private:
    void ShowOnly(const Ref<GameObject>& look);

    Ref<GameObject> root;
    Callback beforeTouch;
    Ref<GameObject> looks;
    Ref<GameObject> normalLook;
    Ref<GameObject> highlightLook;
    Ref<GameObject> lockedLook;
    Ref<GameObject> marker;
    Ref<MenuItemLink> link;
    std::shared_ptr<PickingTarget> pickingTarget;
    LabelPair labels;
    // Without colours the labels keep those of the prefab.
    std::optional<ItemColors> normalColors;
    std::optional<ItemColors> highlightColors;
    Callback pressAction;
    Callback highlightAction;
    Callback cancelAction;
    bool available = false;
    bool enabled = true;
    bool shown = true;
    bool hoverHighlight = true;
    bool highlighted = false;
    bool tapped = false;
    // How far the caption moved when the icon was hidden.
    float captionShift = 0;
};
