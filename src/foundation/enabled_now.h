#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/service.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/scene/game_object.h"

/// The components of one kind that are enabled now, for those that ask where all of them lie on screen. A component
/// adds itself as it is enabled and takes itself out as it is disabled.
template <class T>
class EnabledNow {
public:
    static void Add(T& component) { List().emplace_back(&component); }
    static void Remove(const T& component) {
        std::erase_if(List(), [&](const Ref<T>& one) { return !one || one.Get() == &component; });
    }

    /// Where what they draw lies on screen, of those shown that `counts`; with `overLevelOnly`, only what the
    /// interface draws over the level, not what the level's own camera draws.
    template <class Counts>
    static std::vector<Rect> DrawnOnScreen(bool overLevelOnly, Counts counts) {
        std::vector<Rect> areas;
        const Ref<Camera> level = Camera::Main();
        for (const Ref<T>& one : List()) {
            if (!one || !one->Object().ActiveInHierarchy() || !counts(*one)) continue;
            for (const Ref<Drawable>& drawn : one->Object().template GetComponentsInChildren<Drawable>()) {
                if (!drawn->Enabled() || (overLevelOnly && Camera::Of(drawn->Object()) == level)) continue;
                areas.push_back(Camera::OnScreen(*drawn));
            }
        }
        return areas;
    }

private:
    struct Enabled {
        std::vector<Ref<T>> list;
    };
    static std::vector<Ref<T>>& List() { return Service<Enabled>().list; }
};
