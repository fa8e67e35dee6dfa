#pragma once

#include "platform/scene/game_object.h"

class Character;
class CharacterMover;
class Collider;
class NpcPathWalker;
class ParticleSystem;
class PathSeeker;
class Sprite;
class SpriteAnimator;

/// A character's references into its body object, and the markers and effects hung on that body.
class CharacterBody {
public:
    /// Fills the bundle from `bodyObject`.
    void Bind(Character& character);
    /// Adds the two effects that only the player has.
    void SetupPlayerMarkers();
    void Clear();
    /// The body object's child that shows the character; empty when it has none.
    Ref<Sprite> FindMainSprite() const;

    Ref<GameObject> bodyObject;
    int bodyObjectId = 0;
    Ref<Sprite> mainSprite;
    Ref<SpriteAnimator> animator;
    Ref<CharacterMover> controller;
    Ref<Collider> bodyComponent;
    Ref<NpcPathWalker> walker;
    Ref<PathSeeker> behaviour;  ///< Switched off by death, with the walker.

    Ref<GameObject> markerRoot;    ///< Above the head; most markers hang from it.
    Ref<GameObject> marker;        ///< Shown while the character interacts.
    Ref<GameObject> effectObject;  ///< Points the player out until the first move.
    Ref<Sprite> playerMarker;
    Ref<Sprite> noticeMarker;
    Ref<Sprite> roomOverlay;

    Ref<ParticleSystem> particlesMain;         ///< Drips from a carried wreck.
    Ref<ParticleSystem> particlesHit;          ///< Bolts knocked loose.
    Ref<ParticleSystem> particlesDrop;         ///< The leak under a wreck.
    Ref<ParticleSystem> particlesSecondary;    ///< The player's sparks.
    Ref<ParticleSystem> particlesDirectional;  ///< The Wrecker's dust.

private:
    void BuildMarkers();
};
