#pragma once

#include <memory>
#include <string>

#include "foundation/scene_names.h"
#include "platform/scene/component.h"

class Download;

/// Fetches a picture and shows it below its own object, which it removes when that fails.
class SpriteDownloader final : public Component {
public:
    void Load(const std::string& url);

private:
    void OnEnable() override { HandleEnable(); }
    void OnDisable() override { started = false; }
    void OnDestroy() override { Cleanup(); }

    void HandleEnable() { StartIfReady(); }
    void StartIfReady();
    Coroutine SpriteDownloadRoutine();
    void CreateSpriteFromWww(const Download& finished);
    void HandleFailure();
    void Cleanup();

    std::shared_ptr<Download> request;
    Ref<GameObject> spriteObject;
    bool started = false;
};

/// Makes sprites of pictures from the web: one unit to a pixel, with the origin at the top left corner.
class SpriteFactory {
public:
    static SpriteFactory& GetInstance();
    static void Init();

    /// Does nothing without a parent or an address.
    static void CreateSpriteObject(const Ref<GameObject>& parent, const std::string& url);

private:
    bool initialized = false;
    /// A holder of its own in the current scene, under its scene root when it has one. No download goes through it.
    Ref<GameObject> factoryRoot;
    Ref<GameObject> parentObject;
    std::string_view parentName = names::kSceneRoot;
    std::string_view factoryRootName = "SpriteFactory";
    Ref<SpriteDownloader> rootComponent;
};
