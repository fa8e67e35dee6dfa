#pragma once

#include <vector>

#include "platform/render/draw_list.h"

class Drawable;

/// Turns the running engine's scene into a DrawList. It changes nothing in the scene.
class SceneComposer {
public:
    /// The list holds until the next call or the next step.
    const DrawList& Compose();

private:
    struct Entry {
        const Drawable* drawable;
        const Camera* camera;
        int cameraOrder, sortingOrder;
        float z;
        int age, firstShown;
    };

    void Sort();
    int AddClipArea(const GameObject& object);

    std::vector<Entry> entries;
    DrawList list;
};
