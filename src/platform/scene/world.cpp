/*
 * Takes the scene through a frame: new components start, the per-frame messages go out in update
 * order, coroutines resume at their points, and FinishFrame destroys what was doomed before it
 * loads a requested scene. Destruction has two steps: doomed Refs get DestroyImmediate, then
 * emptying the dead lists frees the memory.
 */
#include "platform/scene/world.h"

#include "platform/assets/prefab_builder.h"
#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/core/time.h"
#include "platform/scene/coroutine.h"
#include "platform/scene/scene.h"

void World::StartNewComponents() {
    // By index, since a Start that adds components may grow the list.
    for (std::size_t i = 0; i < waitingToStart.size(); ++i) {
        Component* component = waitingToStart[i].Get();
        // `live` is tested first, so a component that is not live keeps `started` false and can
        // still start if it is queued again.
        if (!component || !component->live || std::exchange(component->started, true)) continue;
        const int order = component->UpdateOrder();
        for (MessageList* list : {&fixedUpdates, &updates, &lateUpdates}) {
            // Walks back past empty Refs and higher orders, so equals keep the order they started
            // in: among 0, 0, 5, a new 0 lands third.
            auto place = list->receivers.end();
            while (place != list->receivers.begin() && (!place[-1] || place[-1]->UpdateOrder() > order)) --place;
            list->receivers.emplace(place, component);
        }
        component->Send(&Component::Start);
    }
    waitingToStart.clear();
}

void World::Send(MessageList& list) {
    StartNewComponents();
    // StartNewComponents must not run inside this loop, as its insertions would invalidate the
    // iterators.
    for (const Ref<Component>& receiver : list.receivers) {
        if (receiver && receiver->live) receiver->Send(list.message);
    }
    // A receiver that is not live but still wants the message keeps its place.
    std::erase_if(list.receivers, [&list](const Ref<Component>& ref) { return !ref || !((*ref).*list.wanted); });
}

void World::FixedUpdate() {
    Send(fixedUpdates);
    Service<CoroutineRunner>().Resume(Wait::Point::AfterFixedUpdate);
}

void World::Update() {
    Send(updates);
    Service<CoroutineRunner>().Resume(Wait::Point::AfterUpdate);
}

void World::LateUpdate() {
    Send(lateUpdates);
}

void World::FinishFrame() {
    Service<CoroutineRunner>().Resume(Wait::Point::EndOfFrame);
    DestroyDoomed();
    if (!nextScene) return;
    // Cleared before loading, so a scene requested while this one wakes stays pending for the next
    // FinishFrame.
    const std::string name = *std::exchange(nextScene, std::nullopt);
    RunGuarded([&] { LoadScene(name); }, [&] { return "loading scene " + name; });
}

void World::DestroyDoomed() {
    const auto destroyAll = [](auto& doomed) {
        for (std::size_t i = 0; i < doomed.size(); ++i) {
            if (!doomed[i]) continue;
            RunGuarded([&] { doomed[i]->DestroyImmediate(); }, [] { return "destroying"; });
        }
        doomed.clear();
    };
    // A farewell message or a destructor may doom more.
    while (!doomedComponents.empty() || !doomedObjects.empty() || !deadComponents.empty() || !deadObjects.empty()) {
        destroyAll(doomedComponents);
        destroyAll(doomedObjects);
        // The member is already empty when the old contents die, so destructors can add to it and
        // the loop goes round again.
        std::exchange(deadComponents, {});
        std::exchange(deadObjects, {});
    }
}

void World::LoadScene(const std::string& name) {
    const Node& definition = Resources::GetInstance().LoadYaml("scenes/" + name);
    if (!definition) throw ContentError("there is no such scene");
    // Built before anything is destroyed: a missing scene throws while the old one is still whole.
    const std::unique_ptr<GameObject> scene = PrefabBuilder::Build(name, definition);

    unloading();
    for (const auto& root : roots) {
        if (!root->persistent) root->Destroy();
    }
    DestroyDoomed();
    // Set only now, so that farewell messages still see the old name.
    sceneName = name;

    // The whole scene can be found before any of it wakes.
    std::vector<Component*> arrivals;
    for (std::unique_ptr<GameObject>& root : scene->children) {
        root->parent = nullptr;
        root->atTopOfScene = true;
        root->MarkStale();
        roots.emplace_back(std::move(root))->SpreadActive(arrivals);
    }
    for (Component* component : arrivals) component->Refresh();
}

void World::SendFocus(bool focused) {
    for (const Ref<Component>& ref : Scene::FindComponents<Component>()) {
        Component* component = ref.Get();
        if (!component) continue;
        RunGuarded([&] { component->OnApplicationFocus(focused); }, [&] { return component->Describe(); });
    }
}

void World::ShutDown() {
    for (const Ref<Component>& component : Scene::FindComponents<Component>()) {
        if (component) component->Send(&Component::OnApplicationQuit);
    }
    // Persistent objects go too, and roots created by farewell messages are taken on the next
    // pass.
    while (!roots.empty()) {
        for (const auto& root : roots) root->Destroy();
        DestroyDoomed();
    }
    DestroyDoomed();
    unloading.Clear();
}
