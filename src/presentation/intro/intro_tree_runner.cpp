#include "presentation/intro/intro_tree_runner.h"

#include "platform/assets/settings.h"
#include "platform/behaviour/behavior.h"
#include "platform/core/log.h"
#include "presentation/intro/intro_names.h"

void IntroTreeRunner::Declare(Settings& settings) { settings.Add("tree", treeAsset); }

void IntroTreeRunner::StartTree() {
    if (!treeAsset) {
        Log::Error("The intro {} has no tree", Object().Name());
        return;
    }
    tree = Object().AddComponent<Behavior>();
    tree->SetTree(treeAsset);
    tree->Play();
}

void IntroTreeRunner::StopTree() {
    if (tree) tree->Stop();
}

void IntroTreeRunner::BuildSkeleton() {
    using namespace intro_names;
    // TODO: the dialogue's two panels and the default camera point.
    for (const std::string_view name : {kDialogue, kObjects, kEmitters, kCameraPoints}) {
        if (!Object().FindChild(name)) GameObject::Create(name, Object());
    }
}
