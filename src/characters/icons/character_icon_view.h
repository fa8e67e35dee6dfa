#pragma once

#include <vector>

#include "characters/icons/character_icon_spec.h"
#include "platform/scene/game_object.h"

class Sprite;
class SpriteAnimator;

/// One icon slot over a character, showing a clip or a bar. Its prefab is body_effects/icon.
class CharacterIconView {
public:
    void Bind(const Ref<GameObject>& object);
    /// `place` is from the marker root.
    void Show(const CharacterIconSpec& spec, Vec2 place);
    void Hide();
    /// What it draws while it shows, the icon and its bar and extras.
    std::vector<Ref<Sprite>> Shown() const;

private:
    Ref<GameObject> root;
    Ref<SpriteAnimator> animator;
    Ref<Sprite> bar;
    Ref<GameObject> extraA;
    Ref<GameObject> extraB;
};
