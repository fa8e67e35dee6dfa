/*
 * Builds a stimulus from its type alone: the constructor finds the type's row in one constant
 * table and copies its values into the fields. Types that leave something behind also get an
 * effect specification, which names the type of stimulus that the effect gives off in turn. A type
 * without a row keeps the constructor's defaults, so a new type needs a row here before it does
 * anything of its own.
 */
#include "npc/stimuli/stimulus.h"

#include "audio/sounds.h"
#include "foundation/scene_names.h"

namespace {

using enum StimulusType;
using enum ReactionClass;
using Effect = StimulusEffectKind;

// Single bits, joined with | in the table and tested with & in the constructor. kNeedsSight |
// kMarks is 2 + 4 = 6, for instance, which leaves kFirstOnly unset.
enum Trait : unsigned {
    kFirstOnly = 1U << 0,
    kNeedsSight = 1U << 1,
    kMarks = 1U << 2,
    /// Dealt by hand: only characters would block its line of sight.
    kByHand = 1U << 3,
};

struct Row {
    StimulusType type;
    ReactionClass reaction;
    int strength;
    int radius;
    int delay;
    unsigned traits;
    // The last two have defaults so that rows can end early. A silent row with an effect still has
    // to write {} for the sound, because the values go by position.
    SoundDefinition sound{};
    Effect effect = Effect::None;
};

// clang-format off
constexpr Row kRows[] = {
    // type        reaction strength radius delay
    {Strike,       Lethal,   1000,  20,   400, kFirstOnly | kByHand, sounds::kSound042},
    {Shove,        KnockOut,    0,  15,   350, kFirstOnly | kByHand, sounds::kSound047},
    {KnockOutBlow, KnockOut,    0,  25,   500, kFirstOnly | kByHand, sounds::kSound078},
    {Stun,         KnockOut,    0,  25,   800, kNeedsSight},
    {Blast,        Lethal,    100,  65,     0, kNeedsSight | kMarks, sounds::kSound115},
    {HugeBlast,    Lethal,    100, 120,     0, kNeedsSight | kMarks, sounds::kSound131},
    {Burst,        Lethal,    100,  60,     0, kNeedsSight | kMarks, sounds::kSound076},
    {Fumes,        KnockOut,    0,  25,  1000, kNeedsSight, {}, Effect::Fumes},
    {HazardSource, Notify,      0,   0,     0, kFirstOnly | kNeedsSight | kMarks, {}, Effect::Hazard},
    {FumesPulse,   KnockOut,    0,  25,   800, kNeedsSight},
    {HazardPulse,  Lethal,    100,  25,     0, kNeedsSight | kMarks},
    {Swallow,      Lethal,    100,  25,     0, kFirstOnly | kMarks},
    {Tripwire,     Notify,      0,  10,     0, kFirstOnly | kNeedsSight | kMarks},
    {SmallBlast,   Lethal,    100,  40,     0, kNeedsSight | kMarks, sounds::kSound131},
    {LargeBlast,   Lethal,    100, 100,     0, kNeedsSight | kMarks, sounds::kSound131},
    {Crush,        Lethal,    100,  25,     0, kMarks},
    {Dispose,      Lethal,    100,  15,     0, kFirstOnly | kMarks},
    {Shock,        Lethal,    100,  25,     0, kMarks},
    {CleanKill,    Lethal,    100,  25,     0, kMarks},
    {SleepPulse,   KnockOut,    0, 100,  1400, kNeedsSight},
    {AreaStrike,   Lethal,   1000,  20,     0, kByHand, sounds::kSound063},
    {Jab,          Lethal,   1000,  20,     0, kFirstOnly | kMarks, sounds::kSound078},
    {SleepCloud,   Notify,      0,   0,     0, kFirstOnly | kMarks, sounds::kSound078, Effect::SleepCloud},
    {SmokeCloud,   Notify,      0, 120,     0, kFirstOnly | kMarks, sounds::kSound078, Effect::SmokeCloud},
    {DisposeAll,   Lethal,    100,  15,     0, kMarks},
    {SmokePulse,   Status,      0,  60,     0, kNeedsSight},
    {Snare,        Lethal,    100,  15,     0, kMarks},
    {CloseStrike,  KnockOut,    0,  20,   500, kFirstOnly | kByHand, sounds::kSound078},
    {HeavyStrike,  Lethal,   1000,  25,     0, kFirstOnly | kByHand, sounds::kSound130},
    {Reprogram,    KnockOut,    0,  25, 36000, kFirstOnly},
    {Beam,         Lethal,    100,  25,     0, kNeedsSight | kMarks},
};
// clang-format on

constexpr int kSleepSpread = 100;
constexpr int kHeavyStrikeScrapChance = 30;
// Used by the Hazard effect only; the other kinds keep the default offset.
constexpr Vec2 kHazardOffset{-20, -15};

}  // namespace

StimulusEffectSpec::StimulusEffectSpec(StimulusEffectKind kind) {
    switch (kind) {
        // Only the type is set here: class and offset stay at their defaults.
        case Effect::Fumes: EffectStimulusType = FumesPulse; break;
        case Effect::Hazard:
            EffectStimulusType = HazardPulse;
            EffectClass = StimulusEffectClass::LingeringHazard;
            Offset = kHazardOffset;
            break;
        case Effect::SleepCloud:
        case Effect::SmokeCloud:
            // The clouds differ in this alone: SleepCloud gives off SleepPulse, and SmokeCloud
            // gives off SmokePulse.
            EffectStimulusType = kind == Effect::SleepCloud ? SleepPulse : SmokePulse;
            EffectClass = StimulusEffectClass::Pulse;
            break;
        default: return;
    }
    // Reached only by the kinds handled above; for others the default case returns and leaves the
    // defaults untouched.
    Kind = kind;
}

Stimulus::Stimulus(StimulusType type, Vec2 origin)
    : Type(type), LayerMask(layers::kCharactersMask), Sounds(sounds::kSound047), Origin(origin) {
    const Row* row = std::ranges::find(kRows, type, &Row::type);
    // Leaves the character mask and the default sound from the initializer list in force.
    if (row == std::end(kRows)) return;

    Reaction = row->reaction;
    Strength = row->strength;
    Radius = row->radius;
    BaseDelay = row->delay;
    // Strike has 1 + 8 = 9, so it stops after the first victim, needs no line of sight and marks
    // nobody. Blast has 2 + 4 = 6, which gives the opposite on all three.
    StopAfterFirst = (row->traits & kFirstOnly) != 0;
    NeedsLineOfSight = (row->traits & kNeedsSight) != 0;
    MarksVictim = (row->traits & kMarks) != 0;
    // By-hand types keep the character mask of the initializer list.
    if ((row->traits & kByHand) == 0) LayerMask = layers::kSightMask;
    // Replaces the default even when the row names no sound, so Stun ends up with an empty one.
    Sounds = row->sound;
    // Fills Spec and adds the same value to the effects in one step.
    if (row->effect != Effect::None) Effects.push_back(Spec.emplace(row->effect));
    if (type == SleepPulse) Spread = kSleepSpread;
    if (type == HeavyStrike) {
        AfterEffectChance = kHeavyStrikeScrapChance;
        HitParticles = true;
    }
}

// The stimulus stays usable with its type's values, but without listeners it no longer scores, and
// those once excluded are no longer spared. The id list is emptied in place through its pointer,
// which therefore must not be null.
void Stimulus::ClearLists() {
    Listeners.clear();
    Effects.clear();
    ExcludedIds->clear();
}
