#pragma once

#include <array>
#include <optional>
#include <vector>

#include "foundation/action_queue.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/widgets/button.h"

class Character;
class UsableObject;

/// The touch edition's buttons and markers in a level: it decides, every frame, which of them show. TouchButtonPad
/// answers their presses. The static operations are harmless on the desktop, where there is no such HUD.
class TouchHud final : public Component {
public:
    static void CreateHud();
    /// Empty outside a level of the touch edition.
    static Ref<TouchHud> GetInstance();
    static void SetInstance(const Ref<TouchHud>& hud);

    /// Whether a finger is working one of the HUD's widgets.
    static bool IsTouchOverUi();
    static void SetTouchOverUi(bool over);
    /// Screen height where the band along the top, with the score and the pause and record buttons, ends; the top
    /// of the screen where no such HUD is.
    static float TopBandBottom();
    /// Where on the screen the use marker takes a tap, while it shows; a speech bubble keeps clear of it.
    static std::optional<Rect> UseMarkerArea();
    /// Where the controls and panels that it draws over the level lie on screen, the use marker and the siren's glow
    /// aside: what is said in the level keeps clear of them.
    static std::vector<Rect> ControlAreas();
    /// Whether the pause screen or a question lies over the level.
    static bool IsLevelCovered();

    static Ref<UsableObject> GetUseTarget();
    static void SetUseTarget(const Ref<UsableObject>& object);

    static void RefreshActionsButton();
    /// Until the next refresh.
    static void HideActionsButton();
    static void MarkLevelEnded();

    void ShowLevelHint();

private:
    void Start() override;
    void Update() override;
    /// After the camera has moved, since the use marker floats over the level.
    int UpdateOrder() const override { return 2; }

    bool IsShown() const;
    /// Nothing lies over the level and it has not ended: a pause would be taken.
    bool IsLevelOpen() const;
    void ShowElements();
    void HideElements();
    void ShowStick(bool shown);
    void PlaceActionsButton();
    void UpdateRecordingBlink();
    void ClearUseMarker();
    void ShowUseMarker();

    /// The object named for the HUD in the scene; the elements below are found under it.
    Ref<GameObject> root;
    /// The knob, three further parts, and the carry and use buttons.
    std::array<Ref<GameObject>, 6> stickElements;
    Ref<Button> useButton;
    Ref<Button> carryButton;
    /// What the two buttons were last set to: normal when there is something to do, else disabled.
    ButtonLook carryState = ButtonLook::Normal;
    ButtonLook useState = ButtonLook::Normal;
    Ref<GameObject> actionsAnchor;
    Ref<GameObject> actionsButton;
    Ref<GameObject> labelPanel;
    Ref<GameObject> pauseButton;
    Ref<GameObject> recordGroup;
    Ref<GameObject> recordIndicator;
    Ref<GameObject> useMarker;
    Vec3 useMarkerHome{};
    ActionQueue blinkQueue;
    bool actionsSettled = false;
    bool levelEnded = false;
};
