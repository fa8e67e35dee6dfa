#include "presentation/intro/intro_tree_runner.h"

#include "platform/assets/settings.h"
#include "platform/behaviour/behavior.h"
#include "platform/core/log.h"
#include "platform/render/sprite.h"
#include "presentation/intro/intro_names.h"
#include "presentation/intro/modules/intro_camera_point.h"

const SpriteName kBlankPanel{"intros/portraits/plain"};

void IntroTreeRunner::Declare(Settings& settings) {
    settings.Add("tree", treeAsset);
}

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
    const auto addMissing = [this](std::string_view name) {
        return Object().FindChild(name) ? nullptr : GameObject::Create(name, Object());
    };
    if (const Ref<GameObject> dialogue = addMissing(kDialogue)) {
        for (const std::string_view name : {kBackPanel, kLinePanel}) {
            const Ref<GameObject> panel = GameObject::Create(name, dialogue);
            panel->SetActive(false);
            panel->AddComponent<Sprite>()->SetSprite(kBlankPanel);
        }
    }
    addMissing(kObjects);
    addMissing(kEmitters);
    if (const Ref<GameObject> points = addMissing(kCameraPoints)) {
        GameObject::Create(kDefaultPoint, points)->AddComponent<IntroCameraPoint>();
    }
}
