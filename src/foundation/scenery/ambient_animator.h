#pragma once

#include "foundation/countdown_trigger.h"
#include "platform/core/named_enum.h"
#include "platform/scene/component.h"

class SpriteAnimator;
class UsableObject;

/// The value names are clip names.
NAMED_ENUM(AmbientClip, Closed = 0, Opening = 1, Closing = 2, Open = 3);

/// Opens and closes a usable object's child "Lid" by chance, and holds it open while the player is in reach.
/// One object in five has no lid.
class AmbientAnimator final : public Component {
public:
    void Declare(Settings& settings) override;

    void Step();
    void PlayClip1() { Begin(AmbientClip::Opening); }
    void PlayClip2() { Begin(AmbientClip::Closing); }
    void OnUsedUp();
    void ClearBusy() { busy = false; }

    /// All animators share one list and each of them ticks it, so the more there are, the shorter the holds.
    static void AddTrigger(int ticks, Callback action, Repeat repeat);
    static void TickTriggers();

private:
    void Start() override;
    void Update() override;
    void Begin(AmbientClip clip);
    void OnClipDone();

    Ref<UsableObject> usable;
    Ref<SpriteAnimator> animator;
    bool isOpen = false;
    /// A clip is playing, or the lid is being held open.
    bool busy = false;
    bool hideChildWhenOpened = false;
};
