#pragma once

#include "platform/scene/component.h"

class UsableObject;

/// The touch edition's buttons and markers in a level. Its static operations are harmless on the desktop.
class TouchHud final : public Component {
public:
    static void CreateHud();
    /// Empty outside a level of the touch edition.
    static Ref<TouchHud> GetInstance();

    static Ref<UsableObject> GetUseTarget();
    static void SetUseTarget(const Ref<UsableObject>& object);

    static void RefreshActionsButton();
    static void HideActionsButton();
    static void MarkLevelEnded();
};
