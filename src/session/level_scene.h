#pragma once

#include <string>

#include "platform/scene/component.h"
#include "session/scene_code.h"

/// Builds the layout of a scene code under the level root. As a component, it builds the current code again on the
/// message "Activate".
class LevelScene final : public Component {
public:
    static void Build(SceneCode code);
    /// The code itself, or a random finished layout for SceneCode::Random.
    static SceneCode PickSceneCode(SceneCode code);
    static std::string GetLayoutPrefab(SceneCode code);

    /// The height of the layout, which the depth rule divides by; 0 until one has been built.
    static int GetLayoutSize();
    static SceneCode GetCurrentCode();
    /// The text key of the level's hint.
    static const std::string& GetHintKey();

private:
    void OnMessage(std::string_view message) override;
};
