#pragma once

#include "objects/base/usable_object.h"

/// The base of the machines that take whoever the player carries or stands beside, dead or alive, and leave no wreck.
class BodyDisposer : public UsableObject {
protected:
    /// How long the victim lies in front of the machine.
    static constexpr int kVanishFrames = 20;
    /// Within which a victim's cry upsets the others.
    static constexpr float kEarshot = 40;

    Stimulus& InitDisposer(int radius, const TextKey& title, const TextKey& popup);
    /// False, with the machine re-armed, when there was nobody to take.
    bool TakeVictim();
    /// Whoever was taken last, if anybody.
    const CharacterPtr& Victim() const;
    /// The victim cries out, and whoever is free and that near switches to the tree.
    void DrawOnlookers(NpcTreeId tree = NpcTreeId::Search, float distance = kEarshot) const;
    void VanishVictim();

    /// The `Sequence` child shows what becomes of the victim, and is hidden until there is one.
    void InitSequence();
    void ShowSequence() const;
    void PlaySequence(Callback done) const;

    Ref<GameObject> sequenceChild;
};
