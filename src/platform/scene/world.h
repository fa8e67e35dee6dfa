#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/game_object.h"

/// Owns the scene's objects and sends their components the per-frame messages. The engine's side of Scene.
class World {
public:
    void StartNewComponents();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    /// Destroys what was doomed, then loads the requested scene.
    void FinishFrame();
    void SendFocus(bool focused);
    void ShutDown();

private:
    friend class Component;
    friend class GameObject;
    friend class Scene;

    /// The components that still want one per-frame message, by update order.
    struct MessageList {
        void (Component::*message)();
        bool Component::*wanted;
        std::vector<Ref<Component>> receivers;
    };

    void Send(MessageList& list);
    void DestroyDoomed();
    void LoadScene(const std::string& name);

    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<Ref<Component>> waitingToStart;
    MessageList fixedUpdates{&Component::FixedUpdate, &Component::wantsFixedUpdate, {}};
    MessageList updates{&Component::Update, &Component::wantsUpdate, {}};
    MessageList lateUpdates{&Component::LateUpdate, &Component::wantsLateUpdate, {}};
    std::vector<Component*> refreshStack;

    std::vector<Ref<GameObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<GameObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;

    std::string sceneName;
    std::optional<std::string> nextScene;
    Event<> unloading;
    int lastInstanceId = 0;
};
