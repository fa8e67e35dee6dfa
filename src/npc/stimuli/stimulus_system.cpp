/*
 * Carries a stimulus from its emitter to the characters around it. Emit collects the colliders in
 * a circle, asks for each character whether it perceives the stimulus, and lets React apply the
 * reaction; the follow-up effects are spawned last. The stimulus record is shared state: React
 * writes its counters and LastReached, and the combo report reads the counters afterwards.
 * DeliverNearPlayer and EmitNearPlayer are a narrower way in, which spawns no effects and ignores
 * Muted and StopAfterFirst. Spawned effects are held in LiveEffects until ClearEffects and emit
 * through Emit in their turn.
 */
#include "npc/stimuli/stimulus_system.h"

#include "audio/audio_manager.h"
#include "characters/character.h"
#include "characters/character_conditions.h"
#include "characters/character_registry.h"
#include "characters/effects/status_effects.h"
#include "foundation/game_object_util.h"
#include "foundation/line_of_sight.h"
#include "foundation/scene_names.h"
#include "npc/brain/npc_brain.h"
#include "npc/stimuli/stimulus_effect.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/service.h"
#include "platform/physics/physics.h"
#include "session/level_session.h"
#include "ui/hud/combo_tracker.h"

namespace {

/// Within this a source reaches behind itself too.
constexpr float kReachBehind = 10;
constexpr float kBesidePlayer = 10;
constexpr int kMultiKill = 2;

/// None stands for a collider that is no character's.
CharacterList CharactersInReach(const Stimulus& stimulus, Vec2 position) {
    // The list is complete before anyone reacts, so a kill or a listener cannot disturb the loop
    // over it. Its order is that of the physics query, not of distance.
    CharacterList characters;
    for (const auto& hit :
         Physics::OverlapCircle(position, static_cast<float>(stimulus.Radius), layers::kCharactersMask)) {
        characters.push_back(CharacterRegistry::FindByObject(hit->Object()));
    }
    return characters;
}

void PlaySounds(const Stimulus& stimulus, Vec3 position) {
    AudioManager::Instance().Play(stimulus.Sounds, SoundCategory::Noise);
    AudioManager::Instance().PlayAt(stimulus.Sounds, nullptr, position);
}

void Count(Stimulus& stimulus) {
    ++stimulus.ReactionCount;
    ++stimulus.DeliveryCount;
}

void CallListeners(const Stimulus& stimulus) {
    // Goes by index and reads the size afresh each time, because a listener that adds another
    // would invalidate an iterator.
    for (std::size_t i = 0; i < stimulus.Listeners.size(); ++i) stimulus.Listeners[i]();
}

void MarkDealtWith(Character& victim) {
    victim.state.SetDiscovered(true);
    victim.state.SetHandled(true);
}

}  // namespace

StimulusSystem& StimulusSystem::GetInstance() {
    return Service<StimulusSystem>();
}

void StimulusSystem::Emit(Stimulus& stimulus, const CharacterPtr& source, Vec3 position) {
    if (source) source->Trace("Emits a stimulus");
    if (!stimulus.Muted) EmitCore(stimulus, source, position);
    // Runs after the reactions, and also when the stimulus is muted or reached nobody.
    for (const StimulusEffectSpec& spec : stimulus.Effects) SpawnEffect(spec, stimulus.ExcludedIds, position);
}

void StimulusSystem::EmitCore(Stimulus& stimulus, const CharacterPtr& source, Vec3 position) {
    PlaySounds(stimulus, position);
    // Cleared so that null after an emission means that nobody perceived it, not that an earlier
    // value was left over.
    stimulus.LastReached = nullptr;
    for (const CharacterPtr& character : CharactersInReach(stimulus, position)) {
        // With a source, two circles must both hold the character: this stimulus's radius around
        // position, and the radius of the source's own stimulus around its head. If the first is
        // 50 and the second 30, a character 40 from both points is found here but refused. The
        // exclusions and the line of sight are also those of the source's own stimulus.
        const bool perceived =
            source ? CanPerceive(source, character) : PerceiveNoSource(character, stimulus, position);
        stimulus.DeliveryCount = 0;
        // Only a reaction ends the loop. If the first character is excluded or not vulnerable, the
        // next one still gets its turn.
        if (perceived && React(character, stimulus) && stimulus.StopAfterFirst) return;
    }
}

bool StimulusSystem::React(const CharacterPtr& character, Stimulus& stimulus) {
    stimulus.LastReached = character;
    if (!character || !character->brain || character->state.IgnoresStimulus(stimulus.Type)) return false;

    switch (stimulus.Reaction) {
        // Notify leaves both counters alone, so an owner cannot tell from them that it happened.
        case ReactionClass::Notify: CallListeners(stimulus); return true;
        case ReactionClass::KnockOut:
            if (!CharacterConditions::Check(character, ConditionCode::Vulnerable)) return false;
            Count(stimulus);
            // A BaseDelay of 100 with a Spread of 20 gives about 80 to 120 frames. Keep Spread no
            // larger than BaseDelay, or the sum can turn out negative.
            character->brain->KnockOutFor(stimulus.BaseDelay + Random::Range(-stimulus.Spread, stimulus.Spread));
            if (stimulus.Type == StimulusType::Reprogram) character->state.SetStimulusMark(true);
            return true;
        case ReactionClass::Lethal:
            if (!CharacterConditions::Check(character, ConditionCode::AliveAndFree)) return false;
            // LastReached already names the victim, so a listener can still look at it alive.
            CallListeners(stimulus);
            CharacterRegistry::KillCharacter(character);
            if (stimulus.HitParticles) character->PlayHitParticles();
            // Has to precede ReportCombo, whose thresholds include this kill.
            Count(stimulus);
            // Has to precede ApplyAfterEffects, which may set the same flag to true; the other way
            // round, this line could wipe that out.
            character->state.objectVictim = stimulus.MarksVictim;
            ApplyAfterEffects(character, stimulus);
            ReportCombo(stimulus);
            return true;
        case ReactionClass::Status:
            // A character that cannot be blinded is still concealed and still counts as having
            // reacted, so it can end a StopAfterFirst emission without raising either counter.
            if (CharacterConditions::Check(character, ConditionCode::CanBeBlinded)) {
                Count(stimulus);
                StatusEffects::AddOrRestart(character, StatusEffectId::Blinded);
            }
            StatusEffects::AddOrRestart(character, StatusEffectId::Concealed);
            return true;
    }
    return false;
}

void StimulusSystem::ApplyAfterEffects(const CharacterPtr& victim, const Stimulus& stimulus) {
    if (stimulus.Type == StimulusType::Dispose || stimulus.Type == StimulusType::DisposeAll) {
        victim->brain->VanishAfterCorpse();
        MarkDealtWith(*victim);
    } else if (stimulus.Type == StimulusType::Swallow) {
        victim->brain->Vanish();
        MarkDealtWith(*victim);
    } else if (stimulus.Type == StimulusType::CleanKill) {
        MarkDealtWith(*victim);
    }
    // The first test is needed because a draw of 0 would otherwise succeed with a chance of 0. A
    // chance of 100 succeeds on every draw. This step follows the ones above for any type, not
    // just those they name.
    if (stimulus.AfterEffectChance > 0 && Random::Range(0, 100) <= stimulus.AfterEffectChance) {
        victim->state.objectVictim = true;
        MarkDealtWith(*victim);
        victim->SpawnKillEffect();
    }
}

void StimulusSystem::ReportCombo(const Stimulus& stimulus) {
    ComboTracker& combos = LevelSession::GetComboTracker();
    if (stimulus.Type == StimulusType::Strike) {
        // EmitCore clears DeliveryCount before each character, so a kill there arrives with 1.
        // DeliverNearPlayer clears nothing: a second kill through it with the same record arrives
        // with 2 and is not reported.
        if (stimulus.DeliveryCount == 1) combos.Report(ComboKind::Strike);
    } else if (stimulus.Type == StimulusType::AreaStrike) {
        combos.Report(ComboKind::Strike);
    } else if (stimulus.ReactionCount >= kMultiKill) {
        combos.Report(ComboKind::MultiKill);
    }
}

bool StimulusSystem::DeliverNearPlayer(const CharacterPtr& character, Stimulus& stimulus, Vec3 position) {
    const CharacterPtr& player = CharacterRegistry::GetPlayer();
    // Perception comes first because it also turns away a null character, which the next line
    // would dereference.
    if (!player || !PerceiveNoSource(character, stimulus, position)) return false;
    if (glm::distance(character->GetHeadPosition(), player->GetHeadPosition()) > kBesidePlayer) return false;

    // Its back to the machine, so that it falls towards it.
    if (CharacterRegistry::IsFacing(character, position)) {
        character->body.bodyObject->SetEulerAngles({0, 0, character->state.facingLeft ? 0 : 180});
    }
    PlaySounds(stimulus, position);
    React(character, stimulus);
    // True means delivered, not reacted: the result of React is dropped. EmitNearPlayer therefore
    // stops at a character that ignored the stimulus.
    return true;
}

bool StimulusSystem::EmitNearPlayer(Stimulus& stimulus, Vec3 position) {
    return std::ranges::any_of(CharactersInReach(stimulus, position), [&](const CharacterPtr& character) {
        return DeliverNearPlayer(character, stimulus, position);
    });
}

bool StimulusSystem::CanPerceive(const CharacterPtr& source, const CharacterPtr& target) {
    if (!source || !target || !source->ownStimulus) return false;
    const Vec2 from = source->GetHeadPosition();
    const Vec2 to = target->GetHeadPosition();
    // At 6 behind the source a target passes this half, at 12 it fails however large the radius.
    // The distance runs from the source's head, not from the point of the emission.
    return (CharacterRegistry::IsFacing(source, to) || FlatDistance(from, to) < kReachBehind) &&
           PerceiveAt(target, *source->ownStimulus, source, from);
}

bool StimulusSystem::PerceiveAt(const CharacterPtr& target, const Stimulus& stimulus, const CharacterPtr& source,
                                Vec2 point) {
    const Vec3 head = target->GetHeadPosition();
    // Measured to the head, whereas the physics query goes by colliders, so a body at the rim can
    // be found and still be refused. A head exactly at Radius passes.
    if (FlatDistance(point, head) > static_cast<float>(stimulus.Radius)) return false;
    if (target == source || IsExcluded(target, *stimulus.ExcludedIds)) return false;
    return !stimulus.NeedsLineOfSight ||
           LineOfSight::CanSee(target->body.bodyObject, stimulus.LayerMask, Vec3(point, 0), head);
}

bool StimulusSystem::PerceiveNoSource(const CharacterPtr& target, const Stimulus& stimulus, Vec2 point) {
    return target && PerceiveAt(target, stimulus, nullptr, point);
}

bool StimulusSystem::IsExcluded(const CharacterPtr& target, const std::vector<int>& ids) {
    return std::ranges::find(ids, target->GetBodyId()) != ids.end();
}

CharacterPtr StimulusSystem::FindNearestTarget(const Stimulus& stimulus, const CharacterPtr& source, Vec3 position) {
    CharacterPtr best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const CharacterPtr& character : CharactersInReach(stimulus, position)) {
        if (!CharacterConditions::Check(character, ConditionCode::AliveAndFree)) continue;
        if (source) {
            const float distance = FlatDistance(source->GetPosition(), character->GetPosition());
            // bestDistance changes only after the character is perceived, so a hidden one at 8
            // does not shut out a visible one at 9. On a tie the earlier one stays.
            if (distance >= bestDistance || !CanPerceive(source, character)) continue;
            bestDistance = distance;
        }
        // Without a source neither the exclusions nor the line of sight are consulted.
        best = character;
    }
    return best;
}

void StimulusSystem::SpawnEffect(const StimulusEffectSpec& spec, const ExcludedIdList& excludedIds, Vec2 point) {
    std::shared_ptr<StimulusEffect> effect;
    switch (spec.EffectClass) {
        case StimulusEffectClass::LingeringHazard: effect = std::make_shared<LingeringHazardEffect>(); break;
        case StimulusEffectClass::Pulse: effect = std::make_shared<PulseEffect>(); break;
        default: Log::Info("The stimulus effect {} leaves nothing behind", NameOf(spec.Kind)); return;
    }
    effect->Init(spec);
    if (effect->Object) {
        // Has to follow Init, which assigns OwnStimulus afresh; the shared list replaces whatever
        // list Init left there.
        effect->SetExclusions(excludedIds);
        GameObjectUtil::SetParent(LevelSession::EffectRoot(), effect->Object, Reparent::ResetToOrigin);
        // Has to follow SetParent, which resets the object to the parent's origin.
        effect->Object->SetPosition(Vec3(point + spec.Offset, 0));
        effect->Object->SetLocalScale(Vec3(1));
    }
    // An effect without an object is kept too.
    GetInstance().LiveEffects.push_back(std::move(effect));
}

void StimulusSystem::ClearEffects() {
    // The list is emptied before the first Destroy, so anything spawned meanwhile goes into a new
    // list and does not disturb this loop.
    for (const auto& effect : std::exchange(GetInstance().LiveEffects, {})) effect->Destroy();
}
