#pragma once

#include "objects/base/usable_object.h"

class ParticleSystem;

/// Slides into place by itself and shoots at one sort of unit, hitting whoever stands near too. It breaks down for
/// good when three of that sort gather round it.
class SentryGun final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void SlideIn();
    void PlayAim();
    void Fire();
    void Shoot();
    void CheckCrowd();
    void Stop();
    void OnCrushKill(const CharacterPtr& victim) override;

    ActionQueue recoilQueue;
    Ref<GameObject> muzzle;
    Ref<SpriteAnimator> muzzleAnimator;
    Ref<SpriteAnimator> bodyAnimator;
    Ref<GameObject> scanPoint;
    Ref<ParticleSystem> shotParticles;
    int missCount = 0;
};
