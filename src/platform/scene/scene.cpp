/*
 * Passes each static call on to the one World service, whose private state it reads or sets
 * directly.
 */
#include "platform/scene/scene.h"

#include "platform/core/service.h"
#include "platform/scene/world.h"

// Only notes the request; World::FinishFrame takes it up.
void Scene::Load(std::string_view name) {
    Service<World>().nextScene = name;
}
bool Scene::IsLoadPending() {
    return Service<World>().nextScene.has_value();
}
const std::string& Scene::CurrentName() {
    return Service<World>().sceneName;
}
Event<>& Scene::Unloading() {
    return Service<World>().unloading;
}

std::vector<Ref<GameObject>> Scene::Roots() {
    std::vector<Ref<GameObject>> refs;
    for (const auto& root : Service<World>().roots) refs.emplace_back(root.get());
    return refs;
}
