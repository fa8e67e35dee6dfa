/*
 * Switches a list of materials between two shaders by a stored number, where 0 means on.
 * SetEnabled stores, saves and applies in one go. Awake reads the number, and goes through
 * SetEnabled only while the run mark is absent; ClearRunMark removes that mark.
 */
#include "foundation/settings_store.h"

#include "foundation/scene_names.h"
#include "platform/assets/settings.h"
#include "platform/services/key_value_store.h"

namespace {

constexpr std::string_view kRunMarkKey = "effect.applied";
constexpr std::string_view kRunCountKey = "effect.runs";

}  // namespace

void SettingsStore::Declare(Settings& settings) {
    settings.Add("materials", materials);
    settings.Add("shaderOn", shaderOn);
    settings.Add("shaderOff", shaderOff);
}

void SettingsStore::Awake() {
    KeyValueStore& store = KeyValueStore::GetInstance();
    // Every instance needs the value, for the options page; materials outlast scenes and need it only once.
    optionValue = store.GetInt(kOptionKey);

    const Ref<GameObject> earlier = GameObject::Find(names::kMobileConfig);
    if (earlier && earlier.Get() != &Object()) return earlier->Destroy();
    Object().KeepAcrossScenes();
    if (store.HasKey(kRunMarkKey)) return;
    // Set before SetEnabled, whose Save then writes the mark along with the option.
    store.SetInt(kRunMarkKey, 1);
    // Feeds the loaded state back to itself: on stays on, but the materials get their shader, and
    // a stored 2 becomes 1.
    SetEnabled(IsEnabled());
}

void SettingsStore::SetEnabled(bool on) {
    optionValue = on ? 0 : 1;
    KeyValueStore::GetInstance().SetInt(kOptionKey, optionValue);
    KeyValueStore::GetInstance().Save();
    Apply();
}

void SettingsStore::Apply() {
    for (Material* material : materials) material->shader = IsEnabled() ? shaderOn : shaderOff;
}

void SettingsStore::ClearRunMark() {
    KeyValueStore& store = KeyValueStore::GetInstance();
    store.SetInt(kRunCountKey, 0);
    store.DeleteKey(kRunMarkKey);
    store.Save();
}
