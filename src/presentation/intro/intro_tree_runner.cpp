/*
 * Runs the behaviour tree of an intro and builds the child objects that the intro modules look up
 * by name. LevelIntro calls StartTree after those modules have been set up, and StopTree before it
 * resets them. BuildSkeleton leaves a child that already exists as it is.
 */
#include "presentation/intro/intro_tree_runner.h"

#include "foundation/widget_util.h"
#include "platform/assets/settings.h"
#include "platform/behaviour/behavior.h"
#include "platform/core/log.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "presentation/intro/intro_names.h"
#include "presentation/intro/modules/intro_camera_point.h"

namespace {

const SpriteName kBlankPanel{"intros/portraits/plain"};
/// A new panel shows the inspector at rest, or else the plain card.
constexpr std::string_view kPanelFrame = "clip_0";
constexpr std::string_view kPanelShader = "Tint/Plain";
constexpr std::string_view kPanelMaterial = "intros/panels";

}  // namespace

void IntroTreeRunner::Declare(Settings& settings) {
    settings.Add("tree", treeAsset);
}

void IntroTreeRunner::StartTree() {
    // Without an asset no Behavior is added and tree stays null, which StopTree allows for.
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
    // Gives null for a child that is already there, so the blocks below fill in new children and
    // do not touch existing ones.
    const auto addMissing = [this](std::string_view name) {
        return Object().FindChild(name) ? nullptr : GameObject::Create(name, Object());
    };
    if (const Ref<GameObject> dialogue = addMissing(kDialogue)) {
        for (const std::string_view name : {kBackPanel, kLinePanel}) {
            const Ref<GameObject> panel = GameObject::Create(name, dialogue);
            panel->SetActive(false);
            const Ref<Sprite> sprite = panel->AddComponent<Sprite>();
            sprite->SetSprite(kBlankPanel);
            WidgetUtil::SetSpriteOrFallback(sprite, kPanelFrame, intro_names::kDefaultFrame);
            // If the shader is not found, the panel keeps the material it has.
            if (const Shader* shader = Shader::Find(kPanelShader)) {
                Material& material = Material::Named(kPanelMaterial);
                material.shader = shader;
                sprite->SetMaterial(&material);
            }
        }
    }
    addMissing(kObjects);
    addMissing(kEmitters);
    if (const Ref<GameObject> points = addMissing(kCameraPoints)) {
        // IntroCamera looks for this point when it starts and when it is reset.
        GameObject::Create(kDefaultPoint, points)->AddComponent<IntroCameraPoint>();
    }
}
