#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "foundation/presets/param_record.h"
#include "platform/scene/component.h"

/// Values waiting to be written into a record and into the first of its entries.
struct ParamPreset {
    static constexpr int kNothingPending = -1;

    /// With the id, the pending index, the record, the entries and the weight, and none of the values.
    static ParamPreset CopyOf(const ParamPreset& source);

    void Apply();
    void ApplyPending();
    void ApplyIfAtMost(float blend);
    void Declare(Settings& settings);

    int id = 0;
    int pendingIndex = kNothingPending;
    float floatValue = 0;
    bool flagA = false;
    bool flagB = false;
    Ref<GameObject> objectValue;
    Vec2 vectorA;
    Vec2 vectorB;
    std::vector<ParamEntry> entries;
    /// Needed whenever something is pending.
    std::optional<PresetRecord> record;
    float weight = 1;
};

/// The presets of one object.
class ParamPresetList final : public Component {
public:
    std::vector<ParamPreset>& Presets() { return *presets; }
    /// These two copy as ParamPreset::CopyOf does.
    std::optional<ParamPreset> FindById(int id) const;
    void SetById(int id, const ParamPreset& source);
    void ApplyAll();
    /// From now on both work on one list.
    void ShareListFrom(const ParamPresetList& other) { presets = other.presets; }

    void Declare(Settings& settings) override;

private:
    std::shared_ptr<std::vector<ParamPreset>> presets = std::make_shared<std::vector<ParamPreset>>();
};

/// Marks an object in a scene for the presets' sake; it holds and does nothing by itself.
class ParamPresetMarker final : public Component {};
