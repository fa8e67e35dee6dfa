#pragma once

#include <memory>
#include <vector>

#include "npc/stimuli/stimulus.h"

class StimulusEffect;

/// The one road by which a stimulus reaches characters. It has no tick: a kill is complete when Emit returns.
/// A source character may be none.
class StimulusSystem {
public:
    static StimulusSystem& GetInstance();

    /// Plays the sounds, makes those in reach react and spawns the follow-up effects. With a source, it is the
    /// source's own stimulus that decides who perceives it.
    static void Emit(Stimulus& stimulus, const CharacterPtr& source, Vec3 position);
    /// Applies the stimulus to one character, perceived or not. True when the character reacted.
    static bool React(const CharacterPtr& character, Stimulus& stimulus);
    /// Applies it to that character only, provided it perceives it and is right beside the player.
    static bool DeliverNearPlayer(const CharacterPtr& character, Stimulus& stimulus, Vec3 position);
    /// The same for the first such character in reach.
    static bool EmitNearPlayer(Stimulus& stimulus, Vec3 position);

    /// Whether the source's own stimulus reaches the target.
    static bool CanPerceive(const CharacterPtr& source, const CharacterPtr& target);
    static bool PerceiveAt(const CharacterPtr& target, const Stimulus& stimulus, const CharacterPtr& source,
                           Vec2 point);
    static bool PerceiveNoSource(const CharacterPtr& target, const Stimulus& stimulus, Vec2 point);
    static bool IsExcluded(const CharacterPtr& target, const std::vector<int>& ids);
    /// The nearest living character that the source reaches; without a source, the last living one in reach.
    static CharacterPtr FindNearestTarget(const Stimulus& stimulus, const CharacterPtr& source, Vec3 position);

    static void SpawnEffect(const StimulusEffectSpec& spec, const ExcludedIdList& excludedIds, Vec2 point);
    /// When a level ends.
    static void ClearEffects();

    /// Every effect spawned since ClearEffects, finished or not.
    std::vector<std::shared_ptr<StimulusEffect>> LiveEffects;

private:
    static void EmitCore(Stimulus& stimulus, const CharacterPtr& source, Vec3 position);
    static void ApplyAfterEffects(const CharacterPtr& victim, const Stimulus& stimulus);
    static void ReportCombo(const Stimulus& stimulus);
};
