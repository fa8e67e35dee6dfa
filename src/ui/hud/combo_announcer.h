#pragma once

#include "foundation/action_queue.h"
#include "platform/core/ref.h"

class GameObject;

/// Stamps a word of praise on the screen when a combo passes a milestone.
class ComboAnnouncer : public Tracked {
public:
    void Init();
    /// Tiers 1 to 5; announcements that come close together are shown in turn.
    void Announce(int tier);
    void Release();

private:
    Ref<GameObject> root;
    ActionQueue queue;
};
