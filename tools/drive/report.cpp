/*
 * Reads the running game through kFields, a table that pairs each field name with a getter, and
 * sums up frame times. Scripts look up one field by name, while the closing report walks the whole
 * table in order. Nothing is cached: a field is worked out anew at each read, and the state hash
 * then walks the entire scene.
 */
#include "drive/report.h"

#include <fmt/core.h>

#include <numeric>

#include "characters/character.h"
#include "characters/character_registry.h"
#include "objects/base/usable_object_factory.h"
#include "platform/core/random.h"
#include "platform/core/service.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "session/level_session.h"
#include "ui/framework/screen_manager.h"

namespace {

/// FNV-1a over everything that two runs could differ in and a player could notice.
class StateHash {
public:
    // Two runs match only if the same things are added in the same order, so the order of the
    // roots and of their children counts as well. The result is padded to 16 hex digits.
    static std::string OfWorld() {
        StateHash hash;
        hash.Add(Random::Generator().State());
        hash.Add(LevelSession::GetTotalScore());
        for (const Ref<GameObject>& root : Scene::Roots()) hash.AddTree(*root);
        return fmt::format("{:016x}", hash.value);
    }

private:
    template <class T>
    void Add(const T& plain) {
        // Hashes the raw bytes, so T must be a plain value without padding or pointers, whose
        // bytes could differ between equal runs. 0.0 and -0.0 count as different.
        for (const std::byte byte : std::as_bytes(std::span(&plain, 1))) {
            // The exclusive or comes before the multiplication, as FNV-1a requires; the unsigned
            // product wraps at 64 bits.
            value = (value ^ std::to_integer<std::uint64_t>(byte)) * 0x100000001b3ULL;
        }
    }

    // Goes depth first, parent before children, and includes inactive objects. Local transforms
    // are enough because the parents' are hashed too.
    void AddTree(const GameObject& object) {
        for (const char letter : object.Name()) Add(letter);
        Add(object.ActiveSelf());
        Add(object.LocalPosition());
        Add(object.LocalRotation());
        Add(object.LocalScale());
        for (int i = 0; i < object.ChildCount(); ++i) AddTree(*object.Child(i));
    }

    std::uint64_t value = 0xcbf29ce484222325ULL;
};

template <class Test>
int CountCharacters(const Test& test) {
    // Empty places are skipped before the test looks at the state.
    return static_cast<int>(std::ranges::count_if(CharacterRegistry::GetCharacterPlaces(),
                                                  [&](const CharacterPtr& c) { return c && test(c->state); }));
}

// One of number and text must be set. Read prefers number, and ToJson puts quotes around the value
// when text is set.
struct FieldSource {
    std::string_view name;
    int (*number)();
    std::string (*text)() = nullptr;

    std::string Read() const { return number ? std::to_string(number()) : text(); }
};

// The order here is the order in the JSON. Flags read as 1 or 0 and enums as their numbers, so a
// script writes "expect paused 1".
constexpr std::array kFields{
    FieldSource{"frames", &Time::FrameCount},
    FieldSource{"scene", nullptr, [] { return Scene::CurrentName(); }},
    FieldSource{"screen", [] { return ToInt(ScreenManager::GetCurrentType()); }},
    FieldSource{"level", [] { return LevelSession::Instance().levelId; }},
    FieldSource{"running", [] { return LevelSession::Instance().running ? 1 : 0; }},
    FieldSource{"paused", [] { return LevelSession::Instance().paused ? 1 : 0; }},
    FieldSource{"covered", [] { return ScreenManager::IsOverlayVisible() ? 1 : 0; }},
    FieldSource{"end_state", [] { return ToInt(LevelSession::Instance().GetEndState()); }},
    FieldSource{"targets_total",
                [] { return CharacterRegistry::GetTargetsRemaining() + LevelSession::GetEliminatedCount(); }},
    FieldSource{"targets_remaining", &CharacterRegistry::GetTargetsRemaining},
    FieldSource{"characters", &CharacterRegistry::CountCharacters},
    FieldSource{"usable_objects", [] { return static_cast<int>(UsableObjectFactory::GetInstance().GetAll().size()); }},
    FieldSource{"bodies_found",
                [] { return CountCharacters([](const CharacterState& s) { return s.IsDead() && s.IsDiscovered(); }); }},
    FieldSource{"alert_level", [] { return LevelSession::Instance().alertLevel; }},
    FieldSource{"score", &LevelSession::GetTotalScore},
    FieldSource{"errors", [] { return Service<ErrorCount>().errors; }},
    FieldSource{"state_hash", nullptr, &StateHash::OfWorld},
};

}  // namespace

double Timings::Mean() const {
    // The 0.0 makes the sum a double although the samples are floats; the test for empty avoids
    // dividing by zero.
    return Empty() ? 0 : std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

double Timings::Percentile(std::size_t percent) const {
    std::vector<float> sorted = samples;
    std::ranges::sort(sorted);
    // The index is rounded down: of 10 samples, 99 picks 9 * 99 / 100 = 8, the second largest, and
    // 100 picks 9, the largest. The percent must not exceed 100. With no samples the index, which
    // would wrap around, is not worked out.
    return Empty() ? 0 : sorted[(sorted.size() - 1) * percent / 100];
}

std::string Timings::ToJson() const {
    return fmt::format(R"({{"mean":{:.4f},"p99":{:.4f},"max":{:.4f}}})", Mean(), Percentile(99), Percentile(100));
}

std::vector<std::string_view> Report::FieldNames() {
    std::vector<std::string_view> names;
    names.reserve(kFields.size());
    for (const FieldSource& field : kFields) names.push_back(field.name);
    return names;
}

std::optional<std::string> Report::Field(std::string_view name) {
    const auto* field = std::ranges::find(kFields, name, &FieldSource::name);
    return field == kFields.end() ? std::nullopt : std::optional(field->Read());
}

std::string Report::ToJson() {
    std::string json;
    for (const FieldSource& field : kFields) {
        json += fmt::format(R"({0}"{1}":{2}{3}{2})", json.empty() ? "" : ",", field.name, field.text ? "\"" : "",
                            field.Read());
    }
    return json;
}
