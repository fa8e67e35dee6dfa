/*
 * Sets up the event system for the scene, toggles groups of objects and reloads the scene on a
 * button press. Both start-up components share CreateEventSystem, which creates nothing when the
 * scene has a system already, so their order does not matter for the number of systems.
 */
#include "input/virtual/on_screen_controls.h"

#include "foundation/game_object_util.h"
#include "input/virtual/virtual_input_registry.h"
#include "platform/assets/settings.h"
#include "platform/scene/scene.h"

namespace {

/// Empty when the scene had one already.
Ref<StandaloneInputModule> CreateEventSystem() {
    if (Scene::FindComponent<EventSystem>()) return nullptr;
    const Ref<GameObject> object = GameObject::Create("EventSystem");
    object->AddComponent<EventSystem>();
    return object->AddComponent<StandaloneInputModule>();
}

void SetAllActive(const std::vector<Ref<GameObject>>& objects, bool active) {
    for (const Ref<GameObject>& object : objects) GameObjectUtil::SetActive(object, active);
}

}  // namespace

void OnScreenControlsRoot::ShowChildren(bool visible) {
    SetAllActive(Object().Children(), visible);
}

void OnScreenControlsRoot::Start() {
    CreateEventSystem();
}

void EventSystemBootstrap::Awake() {
    // The module comes back only if this call created it, so one that the scene brought keeps its
    // own setting.
    if (const Ref<StandaloneInputModule> module = CreateEventSystem()) module->forceModuleActive = true;
}

void SceneResetWatcher::Update() {
    if (VirtualInputRegistry::GetButtonDown(kButton)) Scene::Load(Scene::CurrentName());
}

void PlatformContentSwitch::ShowContent(bool visible) {
    SetAllActive(content, visible);
    if (includeChildren) SetAllActive(Object().Children(), visible);
    for (const Ref<Component>& behaviour : behaviours) {
        // Entries may be empty references, so each is tested before use.
        if (behaviour) behaviour->SetEnabled(visible);
    }
}

void PlatformContentSwitch::Declare(Settings& settings) {
    settings.Add("platform", platform);
    settings.Add("content", content);
    settings.Add("behaviours", behaviours);
    settings.Add("includeChildren", includeChildren);
}
