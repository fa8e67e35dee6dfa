#pragma once

#include "platform/behaviour/external_tree.h"
#include "platform/scene/component.h"

class Behavior;

/// Sits on the root of an intro's prefab and runs its behaviour tree of cutscene tasks.
class IntroTreeRunner final : public Component {
public:
    void Declare(Settings& settings) override;

    void StartTree();
    void StopTree();
    /// Adds whichever of the children that the intro modules look for is missing.
    void BuildSkeleton();

private:
    TreeRef treeAsset;
    Ref<Behavior> tree;
};
