#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/game_object.h"

/// The loaded scene as a whole.
class Scene {
public:
    /// At the end of this frame, replaces everything not kept across scenes by content/scenes/`name`.yaml.
    /// The last request of a frame wins.
    static void Load(std::string_view name);
    static bool IsLoadPending();
    static const std::string& CurrentName();

    static std::vector<Ref<GameObject>> Roots();
    /// Active objects only, like the one below.
    template <class T>
    static std::vector<Ref<T>> FindComponents() {
        std::vector<Ref<T>> all;
        for (const Ref<GameObject>& root : Roots()) {
            if (!root->ActiveSelf()) continue;
            for (Ref<T>& found : root->GetComponentsInChildren<T>()) all.push_back(std::move(found));
        }
        return all;
    }
    template <class T>
    static Ref<T> FindComponent() {
        for (const Ref<GameObject>& root : Roots()) {
            if (Ref<T> found = root->ActiveSelf() ? root->GetComponentInChildren<T>() : nullptr) return found;
        }
        return nullptr;
    }

    /// Raised just before the old scene's objects are destroyed.
    static Event<>& Unloading();
};
