#pragma once

#include <string>

#include "platform/scene/component.h"

class PromptWidget;

/// The level HUD's three button prompts: A for the object in reach, B for carrying, C for the held action.
/// The prefab `prompts/button_prompts` holds it with its anchors. Changes show on the next frame.
class ButtonPromptSet final : public Component {
public:
    void Init();
    void ApplyVisibility();

    /// Slot A, with the use button.
    void ShowIcon2(const std::string& text);
    /// Slot A, with the confirm button: the offer to restart a lost level.
    void ShowText0(const std::string& text);
    /// Slot B, with the carry button.
    void ShowIcon1(const std::string& text);
    /// Slot C, with the item button.
    void ShowIcon3(const std::string& text);

    void HideA() { objectSlot.shown = offersRestart = false; }
    void HideB() { carrySlot.shown = false; }
    void HideC() { actionSlot.shown = false; }

    bool OffersRestart() const { return offersRestart; }
    /// The prompt that offers the restart, while it shows.
    Ref<GameObject> RestartOffer() const { return offersRestart && objectSlot.shown ? objectSlot.object : nullptr; }

private:
    struct Slot {
        void Build(const Ref<GameObject>& anchor);
        void Show(const std::string& glyph, const std::string& text);

        Ref<GameObject> object;
        Ref<PromptWidget> widget;
        bool shown = false;
    };

    void Awake() override { Init(); }
    void Update() override { ApplyVisibility(); }

    Slot objectSlot;
    Slot carrySlot;
    Slot actionSlot;
    bool offersRestart = false;
};
