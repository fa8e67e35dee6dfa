/*
 * Fills one shared table with the prefab components that serve as originals for bodies.
 * GetInstance calls Load until it has once succeeded, Load pairs each slot with a prefab name, and
 * Require checks the pair, so a caller gets either a table without empty slots or a ContentError.
 */
#include "characters/appearance/character_assets.h"

#include "platform/assets/content_name.h"
#include "platform/assets/resources.h"
#include "platform/core/service.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/scene/game_object.h"
#include "ui/hud/floating_score.h"

namespace {

const PrefabName kDrips{"body_effects/drips"};
const PrefabName kBolts{"body_effects/bolts"};
const PrefabName kSparks{"body_effects/sparks"};
const PrefabName kDust{"body_effects/dust"};
const PrefabName kLeak{"body_effects/leak"};
const PrefabName kScrap{"body_effects/scrap"};
const PrefabName kPancake{"body_effects/pancake"};
const PrefabName kPlayerRing{"body_effects/player_ring"};
const PrefabName kNoticeLine{"body_effects/notice_line"};
const PrefabName kHaze{"body_effects/haze"};
const PrefabName kScorePopup{"hud/score_popup"};

// T follows from the slot. A missing prefab and a prefab without that component both leave the
// slot null, and so end in the same error.
template <class T>
void Require(Ref<T>& slot, const PrefabName& name) {
    const Ref<GameObject> prefab = Resources::GetInstance().LoadPrefab(name);
    slot = prefab ? prefab->GetComponent<T>() : nullptr;
    if (!slot) throw ContentError("the character asset '" + name + "' is missing, or lacks its component");
}

}  // namespace

const CharacterAssets& CharacterAssets::GetInstance() {
    CharacterAssets& assets = Service<CharacterAssets>();
    if (!assets.loaded) assets.Load();
    return assets;
}

void CharacterAssets::Load() {
    Require(particlesMain, kDrips);
    Require(particlesHit, kBolts);
    Require(particlesSecondary, kSparks);
    Require(particlesDirectional, kDust);
    Require(particlesDrop, kLeak);
    Require(killEffectAlt, kPancake);
    Require(killEffect, kScrap);
    Require(floatingScore, kScorePopup);
    Require(playerMarker, kPlayerRing);
    Require(noticeMarker, kNoticeLine);
    Require(roomOverlay, kHaze);
    // Set last: if the sixth Require throws, five slots are filled but loaded is still false, and
    // the next GetInstance starts again from the first.
    loaded = true;
}
