#pragma once

#include <map>

#include "characters/actions/action_kind.h"
#include "platform/assets/content_name.h"
#include "platform/core/callback.h"
#include "platform/core/math.h"

class GameObject;

/// The clips of a slot's caption, which shows how far its action has recharged.
namespace slot_captions {

inline const ClipName kIdle{"idle"};
inline const ClipName kUsed{"used"};
inline const ClipName kOneThird{"cooldown1"};
inline const ClipName kTwoThirds{"cooldown2"};

}  // namespace slot_captions

/// The HUD's slots for the actions that the player holds. An operation on a kind without a slot does nothing.
class ActionBar : public Tracked {
public:
    static Ref<GameObject> CreateSlot(ActionKind kind);

    void Init(const Ref<GameObject>& hudRoot);
    /// The slot stays hidden until ShowSlot.
    void AddSlot(ActionKind kind);
    void ShowSlot(ActionKind kind);
    /// Also hides the remaining slots.
    void RemoveSlot(ActionKind kind);
    void Clear();
    /// Destroys the bar.
    void Reset();

    void SetSlotCaption(ActionKind kind, std::string_view clip);
    void TintSlot(ActionKind kind);
    void RestoreSlot(ActionKind kind);
    void FlashSlotThen(ActionKind kind, Callback onDone);
    /// For the last use: the slot fades away after the flash.
    void FlashSlot(ActionKind kind);
    void GlowSlotOn(ActionKind kind);
    void GlowSlotOff(ActionKind kind);

    /// Both are zero for a kind without a slot. The second is the point of the level that the slot covers.
    Vec3 GetSlotPosition(ActionKind kind) const;
    Vec3 GetSlotWorldPosition(ActionKind kind) const;

private:
    Ref<GameObject> FindSlot(ActionKind kind) const;
    Ref<GameObject> FindPart(ActionKind kind, std::string_view part) const;
    void Layout();

    Ref<GameObject> root;
    std::map<ActionKind, Ref<GameObject>> slots;
};
