#pragma once

#include "objects/base/usable_object.h"
#include "ui/hud/hud_message_id.h"

/// Travels to the right and back for ever.
class ShuttleProp final : public UsableObject {
public:
    void Init(GameObject& object) override;

private:
    void MoveRight();
    void MoveLeft();
};

/// Disappears when it is used.
class PlainProp final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;
};

/// Goes round and round: its `start` clip, any one of its other clips, then its `special` clip and a pause.
class IdleClipProp final : public UsableObject {
public:
    void Init(GameObject& object) override;

private:
    void PlayStartClip();
    void PlayRandomClip();
    void ToRandomClip() { PlayRandomClip(); }
    void ToSpecialClip();

    Ref<SpriteAnimator> animator;
    std::vector<std::string> idleClips;
};

/// Shows a notice, always the same one, until the player's next input.
class MessageSign final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    static HudMessageId PickMessage();
    void WatchInput();

    HudMessageId messageId{};
    bool showingMessage = false;
};

/// Scenery that brings a second prefab, which lies over the whole level.
class ExtraPrefabProp final : public UsableObject {
public:
    void Init(GameObject& object) override;

private:
    void OnDestroy() override;

    Ref<GameObject> extra;
};

/// Plays its tune while the player stands by it.
class HighlightSoundProp final : public UsableObject {
public:
    void Init(GameObject& object) override;

private:
    void PlayNear() const;
    static void FadeAway();
};
