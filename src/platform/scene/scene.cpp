#include "platform/scene/scene.h"

#include "platform/core/service.h"
#include "platform/scene/world.h"

namespace {

void CollectTagged(const std::vector<Ref<GameObject>>& objects, std::string_view tag,
                   std::vector<Ref<GameObject>>& found) {
    for (const Ref<GameObject>& object : objects) {
        if (!object->ActiveInHierarchy()) continue;
        if (object->Tag() == tag) found.push_back(object);
        CollectTagged(object->Children(), tag, found);
    }
}

}  // namespace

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

std::vector<Ref<GameObject>> Scene::FindWithTag(std::string_view tag) {
    std::vector<Ref<GameObject>> found;
    CollectTagged(Roots(), tag, found);
    return found;
}
