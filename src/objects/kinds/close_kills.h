#pragma once

#include "objects/base/usable_object.h"

// Objects that act on whoever the player brings to them. The carry button works them too.

/// Hides a wreck that the player carries, and is soon ready for the next.
class CorpseStash final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void OnStashed();
    static void VanishBody(const CharacterPtr& body);
};

/// Takes the character whom the player carries or stands next to.
class CloseKillBase : public UsableObject {
protected:
    void InitKill(const TextKey& title, const TextKey& popup);
    /// False, and re-armed, when there is nobody to take.
    bool TakeVictim();
};

/// Is ready again shortly after each victim.
class ReusableCloseKill final : public CloseKillBase {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Fire();
    void Ready() { Rearm(); }
    void VanishVictim();

    CharacterPtr victim;
};

/// Is spent after one victim.
class CloseKill final : public CloseKillBase {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Fire();
    void VanishVictim();
};
