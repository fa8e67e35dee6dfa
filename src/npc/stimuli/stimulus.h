#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "audio/sound_definition.h"
#include "characters/character_fwd.h"
#include "npc/stimuli/stimulus_type.h"
#include "platform/core/callback.h"
#include "platform/core/math.h"

/// Which class of follow-up effect a spec spawns.
enum class StimulusEffectClass { None = 0, LingeringHazard = 1, Pulse = 2 };

/// Describes something that a stimulus leaves behind each time it is emitted.
struct StimulusEffectSpec {
    /// An unknown kind leaves every field zero.
    explicit StimulusEffectSpec(StimulusEffectKind kind);

    StimulusType EffectStimulusType{};
    StimulusEffectKind Kind{};
    StimulusEffectClass EffectClass{};
    Vec2 Offset;
};

/// Instance ids of bodies. A stimulus shares its list with the effects it spawns.
using ExcludedIdList = std::shared_ptr<std::vector<int>>;

/// The one kind of event that reaches characters: a strike, a blast, a cloud. The constructor fills it from a table
/// by type; its owner may then change any field, and emits the same record again and again through StimulusSystem.
class Stimulus {
public:
    explicit Stimulus(StimulusType type, Vec2 origin = {});

    void ClearLists();
    /// That body never perceives this stimulus.
    void Exclude(int bodyId) { ExcludedIds->push_back(bodyId); }

    int Strength = 0;
    int Radius = 0;
    /// A knock-out lasts BaseDelay frames, give or take Spread.
    int BaseDelay = 0;
    int Spread = 0;
    /// Characters affected since the owner last set this to 0.
    int ReactionCount = 0;
    /// As ReactionCount, but cleared before each character that an emission tests.
    int DeliveryCount = 0;
    /// Percent chance that a kill leaves a kill effect in place of a wreck.
    int AfterEffectChance = 0;
    /// The last character it was applied to, whether or not that one reacted.
    CharacterPtr LastReached;
    StimulusType Type;
    bool StopAfterFirst = true;
    bool NeedsLineOfSight = false;
    /// Its victims count as an object's, so nobody near them is suspected.
    bool MarksVictim = false;
    bool HitParticles = false;
    ExcludedIdList ExcludedIds = std::make_shared<std::vector<int>>();
    std::vector<StimulusEffectSpec> Effects;
    /// Called by every Notify reaction, and by every Lethal one before the kill.
    std::vector<Callback> Listeners;
    /// For the line of sight only.
    int LayerMask;
    SoundDefinition Sounds;
    ReactionClass Reaction = ReactionClass::KnockOut;
    /// An emission only spawns the follow-up effects.
    bool Muted = false;
    std::optional<StimulusEffectSpec> Spec;
    Vec2 Origin;
};
