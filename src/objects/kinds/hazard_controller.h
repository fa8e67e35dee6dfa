#pragma once

#include "objects/kinds/body_disposer.h"

class SpeechBubble;

/// One of the HazardController's weapons. The player cannot use it, and is not spared by it.
class RemoteHazardUnit final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Fire();

private:
    void OnHazardEvent(int /*number*/);
    void CreditKills();
    void OnHazardDone();
    static void ActivateController();
    void OnDestroy() override;

    Ref<SpriteAnimator> hazardAnimator;
    std::shared_ptr<Stimulus> hazardStimulus;
};

/// A great eye that follows the player and keeps a quota of victims. One living victim fed to it meets the quota.
/// When a review finds it short, the eye fires the level's RemoteHazardUnits in turn until they have made it up.
class HazardController final : public BodyDisposer {
public:
    void Init(GameObject& object) override;
    void Use() override;
    /// A unit's shot is over.
    void Activate(const Callback& done) override;
    void AddVictims(int count) { victimCount += count; }

private:
    /// A part of the eye that drifts round an ellipse.
    struct LookPart {
        /// True once it is there.
        bool MoveToward(float angle) const;

        Ref<GameObject> object;
        Vec2 range{};
    };

    static bool IsUnit(const UsableObject& object) { return object.typeId == ObjectType::RemoteHazardUnit; }
    bool IsQuotaMet() const;
    void CollectUnits();
    void Review();
    void Anger();
    void Punish();
    void FireRandomUnit();
    void Calm();
    void Say(const TextKey& line);

    void Feed();
    void EndUse();
    void OnFeedEvent(int number);

    void InitLook();
    void UpdateLook();
    void LookAt(Vec2 point) const;
    bool MoveLook(float angle) const;
    void NewIdleAngle();
    void FadeToAlert();
    void FadeToCalm();
    void EndAlertFade() { turningAlert = false; }
    void EndCalmFade() { calming = false; }
    /// False once the first sprite has its colour.
    bool FadeToward(Color colourA, Color colourB);

    Ref<SpriteAnimator> activeAnimator;
    Ref<SpeechBubble> speechBubble;
    std::vector<Ref<RemoteHazardUnit>> hazardUnits;
    int victimCount = 0;

    Ref<GameObject> lookRoot;
    Ref<GameObject> lookCentre;
    LookPart lookChildA;
    LookPart lookChildB;
    Ref<Sprite> tintSpriteA;
    Ref<Sprite> tintSpriteB;
    Color currentColourA;
    Color currentColourB;
    bool turningAlert = false;
    bool calming = false;
    float idleLookAngle = 0;
};
