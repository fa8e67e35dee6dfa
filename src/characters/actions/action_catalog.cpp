/*
 * Builds the catalog of actions, one template for each row of a table, and finds them again by
 * kind. Rows states the rules, Fill turns each row into an ActionEntry with its title looked up,
 * and FindById searches the result. Fill therefore has to run before FindById can return anything
 * from this table.
 */
#include "characters/actions/action_catalog.h"

#include "characters/actions/action_entry.h"
#include "foundation/localized_text.h"
#include "npc/stimuli/stimulus.h"
#include "objects/base/object_names.h"
#include "platform/core/service.h"

namespace {

const TextKey kDefaultTitle{"action.title.default"};
const TextKey kOverclockTitle{"action.title.overclock"};
const TextKey kMalletTitle{"action.title.mallet"};
const TextKey kArcWhipTitle{"action.title.arc_whip"};
const TextKey kSolventTitle{"action.title.solvent"};
const TextKey kPlantTitle{"action.title.plant"};
const TextKey kRustMiteTitle{"action.title.rust_mite"};
const TextKey kSmokeTitle{"action.title.smoke"};
const TextKey kOverdriveTitle{"action.title.overdrive"};

struct Row {
    // A reference, so it has to name something that outlives the row; the title keys above are at
    // namespace scope and do.
    const TextKey& title;
    ActionTemplate rules;
};

std::vector<Row> Rows() {
    using enum ActionKind;
    // Makes a new Stimulus per call, so the rows that emit one do not share it.
    const auto emits = [](StimulusType type) { return std::make_shared<Stimulus>(type); };
    const ActionTemplate::Spawn solvent{std::string(object_names::kSpiltSolvent), ObjectType::DelayedHazardEmitter,
                                        Solvent};
    // Used by two rows, Charge and ChargePack: the first allows one use with a cooldown of 10000,
    // the second five with 300. A change here reaches both.
    const ActionTemplate::Spawn charge{"planted_charge", ObjectType::TimedCharge, Charge};
    const ActionTemplate::Spawn mite{"rust_mite", ObjectType::StartupStatusSource, RustMite};
    const ActionTemplate::Spawn smoke{"smoke_can", ObjectType::TimedStatusCloud, SmokeCan};
    const ActionTemplate::Spawn flash{"flashbulb", ObjectType::DelayedKnockoutBlast, Flashbulb};
    const ActionTemplate::Spawn overdrive{"overdrive", ObjectType::FinaleStarter, Overdrive};
    // clang-format off
    return {
        {kDefaultTitle,   {.kind = Keycard}},
        {kDefaultTitle,   {.kind = Spanner}},
        {kDefaultTitle,   {.kind = Fuse}},
        {kOverclockTitle, {.kind = Overclock, .effect = StatusEffectId::SpeedBoost, .cooldown = 3000}},
        {kMalletTitle,    {.kind = Mallet, .stimulus = emits(StimulusType::KnockOutBlow), .cooldown = 1000}},
        {kArcWhipTitle,   {.kind = ArcWhip, .stimulus = emits(StimulusType::AreaStrike)}},
        {kSolventTitle,   {.kind = Solvent, .spawn = solvent, .maxUses = 1, .cooldown = 10000}},
        {kPlantTitle,     {.kind = Charge, .spawn = charge, .maxUses = 1, .cooldown = 10000}},
        {kPlantTitle,     {.kind = ChargePack, .spawn = charge, .maxUses = 5, .cooldown = 300}},
        {kRustMiteTitle,  {.kind = RustMite, .spawn = mite, .maxUses = 5, .cooldown = 1000, .needsWitness = true}},
        {kDefaultTitle,   {.kind = Disguise, .effect = StatusEffectId::Disguise, .maxUses = 1}},
        {kDefaultTitle,   {.kind = Blame, .effect = StatusEffectId::Blame, .cooldown = 600, .needsWitness = true}},
        {kDefaultTitle,   {.kind = Reprogram, .effect = StatusEffectId::Convert, .cooldown = 600, .needsWitness = true}},
        {kSmokeTitle,     {.kind = SmokeCan, .spawn = smoke, .maxUses = 2, .cooldown = 3600}},
        {kSmokeTitle,     {.kind = SteamVeil, .stimulus = emits(StimulusType::SmokeCloud), .cooldown = 400}},
        {kPlantTitle,     {.kind = Flashbulb, .spawn = flash, .maxUses = 2, .cooldown = 3600}},
        {kOverdriveTitle, {.kind = Overdrive, .spawn = overdrive, .maxUses = 10000, .cooldown = 3000}},
    };
    // clang-format on
}

}  // namespace

ActionCatalog& ActionCatalog::GetInstance() {
    return Service<ActionCatalog>();
}

void ActionCatalog::Fill() {
    // Lets Fill run again without doubling the entries. Pointers that FindById gave out earlier
    // may dangle from here on.
    templates.clear();
    for (Row& row : Rows()) {
        // Has to come before the next line, which moves the rules out of the row.
        row.rules.title = LocalizedText::GetUpper(row.title);
        templates.push_back(std::make_shared<ActionEntry>(std::move(row.rules)));
    }
}

// Null when no entry has this kind. Otherwise the catalog keeps its share of ownership and the
// caller gets a plain pointer, to be looked up again after a refill.
const ActionEntry* ActionCatalog::FindById(ActionKind kind) const {
    const auto found = std::ranges::find(templates, kind, &ActionEntry::GetId);
    return found == templates.end() ? nullptr : found->get();
}
