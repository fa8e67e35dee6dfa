#pragma once

#include <string>

#include "platform/core/ref.h"

class GameObject;

/// A community level's picture, fetched into a holder and shown at half size from the holder's origin, its top left
/// corner.
class PreviewPicture {
public:
    PreviewPicture() = default;
    PreviewPicture(const Ref<GameObject>& holder, int sortingOrder) : holder(holder), sortingOrder(sortingOrder) {}

    /// Replaces the picture.
    void Create(const std::string& address);
    /// The picture has arrived, or none is going to.
    bool IsSettled() const;
    void SetUp();
    void Destroy();

private:
    Ref<GameObject> holder;
    Ref<GameObject> download;
    int sortingOrder = 0;
};
