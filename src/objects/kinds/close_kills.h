#pragma once

#include "objects/kinds/body_disposer.h"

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

/// Is ready again shortly after each victim.
class ReusableCloseKill final : public BodyDisposer {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Fire();
    void Ready() { Rearm(); }
};

/// Is spent after one victim.
class CloseKill final : public BodyDisposer {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Fire();
    void VanishVictim();
};
