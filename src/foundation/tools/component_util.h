#pragma once

#include "platform/scene/component.h"

class ComponentUtil {
public:
    /// Gives `destination` a component of the same registered class, with the same settings.
    template <class T>
    static Ref<T> CopyComponent(const Ref<T>& source, GameObject& destination) {
        return static_cast<T*>(&Copy(*source, destination));
    }

private:
    static Component& Copy(Component& source, GameObject& destination);
};
