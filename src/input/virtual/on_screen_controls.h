#pragma once

#include <vector>

#include "platform/core/named_enum.h"
#include "platform/scene/component.h"

/// Marks the object that stands for a scene's pointer events, which the engine delivers in any case.
class EventSystem final : public Component {};

class StandaloneInputModule final : public Component {
public:
    bool forceModuleActive = false;
};

/// Shows the controls below it, and sees to it that the scene has an EventSystem.
class OnScreenControlsRoot final : public Component {
public:
    void RefreshControls() { ShowChildren(true); }
    void ShowChildren(bool visible);

private:
    void OnEnable() override { RefreshControls(); }
    void Start() override;
};

/// Only sees to the EventSystem.
class EventSystemBootstrap final : public Component {
    void Awake() override;
};

/// Loads the scene again when the virtual button kButton goes down.
class SceneResetWatcher final : public Component {
public:
    static constexpr const char* kButton = "ResetScene";

private:
    void Update() override;
};

NAMED_ENUM(ContentPlatform, Desktop = 0, Mobile = 1);

/// Shows its content when that is meant for mobile devices, and hides it otherwise.
class PlatformContentSwitch final : public Component {
public:
    void RefreshContent() { ShowContent(platform == ContentPlatform::Mobile); }
    void ShowContent(bool visible);

    void Declare(Settings& settings) override;

private:
    void OnEnable() override { RefreshContent(); }

    ContentPlatform platform = ContentPlatform::Desktop;
    std::vector<Ref<GameObject>> content;
    std::vector<Ref<Component>> behaviours;
    bool includeChildren = false;
};
