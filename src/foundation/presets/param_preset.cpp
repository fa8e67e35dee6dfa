/*
 * Holds values until they are applied, then writes them into a parameter record and its first
 * entry. The pending index is both a value to write and the switch: Apply does nothing at -1 and
 * puts -1 back afterwards, so a preset writes once per index set. The list applies its presets in
 * order and finds them by id.
 */
#include "foundation/presets/param_preset.h"

#include "platform/assets/settings.h"

ParamPreset ParamPreset::CopyOf(const ParamPreset& source) {
    return {.id = source.id,
            .pendingIndex = source.pendingIndex,
            .entries = source.entries,
            .record = source.record,
            .weight = source.weight};
}

void ParamPreset::Apply() {
    if (pendingIndex == kNothingPending) return;
    // Throws when there is no record, before anything is written, so the preset stays pending.
    ParamRecord& target = record.value();
    target.SetInt1(pendingIndex);
    if (!entries.empty()) entries.front().SetNumber(pendingIndex);
    target.SetFloat1(floatValue);
    target.SetBool4(flagA);
    target.SetBool5(flagB);
    target.SetObjectRef(objectValue);
    target.SetVector2A(vectorA);
    target.SetVector3A({vectorB, 0});
    pendingIndex = kNothingPending;
}

void ParamPreset::ApplyPending() {
    Apply();
    // The weight returns to 1 even when nothing was pending.
    weight = 1;
}

void ParamPreset::ApplyIfAtMost(float blend) {
    constexpr float kHalfWay = 0.5F;
    // A blend of exactly 0.5 still applies; 0.51 leaves the preset pending.
    if (blend <= kHalfWay) Apply();
}

void ParamPreset::Declare(Settings& settings) {
    settings.Add("id", id);
    settings.Add("pendingIndex", pendingIndex);
    settings.Add("floatValue", floatValue);
    settings.Add("flagA", flagA);
    settings.Add("flagB", flagB);
    settings.Add("objectValue", objectValue);
    settings.Add("vectorA", vectorA);
    settings.Add("vectorB", vectorB);
    settings.Add("entries", entries);
    settings.Add("record", record);
    settings.Add("weight", weight);
}

std::optional<ParamPreset> ParamPresetList::FindById(int id) const {
    const auto found = std::ranges::find(*presets, id, &ParamPreset::id);
    return found == presets->end() ? std::nullopt : std::optional(ParamPreset::CopyOf(*found));
}

void ParamPresetList::SetById(int id, const ParamPreset& source) {
    // Copied before the list can grow, since the source may be an element of this list and
    // emplace_back can move the elements.
    ParamPreset copy = ParamPreset::CopyOf(source);
    const auto found = std::ranges::find(*presets, id, &ParamPreset::id);
    (found == presets->end() ? presets->emplace_back() : *found) = std::move(copy);
}

void ParamPresetList::ApplyAll() {
    for (ParamPreset& preset : *presets) preset.ApplyPending();
}

void ParamPresetList::Declare(Settings& settings) {
    settings.Add("presets", *presets);
}
