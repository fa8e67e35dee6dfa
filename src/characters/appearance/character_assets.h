#pragma once

#include "platform/core/ref.h"

class ParticleSystem;
class ScorePopup;
class Sprite;

/// The originals of the markers and effects that every body copies.
struct CharacterAssets {
    /// Loads the table on first use. Throws a ContentError when an asset is missing, and tries again next time.
    static const CharacterAssets& GetInstance();

    Ref<ParticleSystem> particlesMain;
    Ref<ParticleSystem> particlesHit;
    Ref<ParticleSystem> particlesSecondary;
    Ref<ParticleSystem> particlesDirectional;
    Ref<ParticleSystem> particlesDrop;
    Ref<Sprite> killEffect;
    Ref<Sprite> killEffectAlt;
    Ref<Sprite> playerMarker;
    Ref<Sprite> noticeMarker;
    Ref<Sprite> roomOverlay;
    Ref<ScorePopup> floatingScore;

private:
    void Load();

    bool loaded = false;
};
