/*
 * Creates named sprite objects from one prefab and the pictures of one sheet. Load must find both
 * before CreateSprite gives anything, and Unload returns to that empty state.
 */
#include "foundation/tools/resource_loader.h"

#include "foundation/game_object_util.h"
#include "platform/assets/content_name.h"
#include "platform/render/sprite.h"

namespace {

const PrefabName kSpritePrefab{"scenery_effects/plain_sprite"};

}  // namespace

ResourceLoader::ResourceLoader(std::string_view collectionPath, std::string_view prefix)
    : collectionPath(collectionPath),
      namePrefix(prefix.empty() ? "" : std::string(prefix) + "_"),
      nameSuffix(prefix.empty() ? "" : "_sprite") {}

void ResourceLoader::Load() {
    prefab = GameObjectUtil::LoadPrefab(kSpritePrefab);
    collection = SpriteSheets::GetInstance().Find(collectionPath);
    if (prefab && collection) loaded = true;
}

Ref<GameObject> ResourceLoader::CreateSprite(std::string_view spriteName) const {
    Ref<GameObject> object = IsLoaded() ? GameObjectUtil::Instantiate(prefab) : nullptr;
    // Covers both a loader that isn't loaded and an Instantiate that gave nothing.
    if (!object) return nullptr;
    object->SetName(namePrefix + std::string(spriteName) + nameSuffix);
    // The picture is addressed by path, so "trees" and "oak" give "trees/oak"; the held collection
    // isn't consulted here.
    object->GetComponent<Sprite>()->SetSprite(collectionPath + "/" + std::string(spriteName));
    return object;
}

void ResourceLoader::Unload() {
    prefab = nullptr;
    collection = nullptr;
    loaded = false;
}
