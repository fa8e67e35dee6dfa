#pragma once

#include <string_view>

#include "foundation/language.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "session/scene_code.h"

class PlatformServices;

/// Sits on a scene's root, holds the scene's configuration, and hands over to GameBootstrap.
class SceneStarter : public Component {
public:
    void Declare(Settings& settings) override;
    void InitScreenMetrics() const;
    /// Loads the texts of a stored language name; an unknown name changes nothing.
    void ApplyLanguage(std::string_view languageName);

    SceneCode levelCode = SceneCode::Random;

protected:
    Language language = Language::English;

private:
    // Before anything that ticks.
    int UpdateOrder() const override { return -1000; }

    float referenceWidth = kViewWidth;
    float referenceHeight = kViewHeight;
    bool useReferenceSize = true;
};

class MenuSceneStarter final : public SceneStarter {
public:
    /// Traces are for developers only.
    static bool TracesEnabled();
    /// The object that marks the touch edition and carries its configuration; empty on the desktop.
    static Ref<GameObject> MobileConfig();
    static PlatformServices& GetPlatformServices();

private:
    void Start() override;
};

class LevelSceneStarter final : public SceneStarter {
public:
    static bool TracesEnabled() { return MenuSceneStarter::TracesEnabled(); }

private:
    void Start() override;
};

/// The credits scene's: the roll in the scene does the rest, and leaves for the level choice.
class CreditsSceneStarter final : public SceneStarter {
private:
    void Start() override;
};
