/*
 * Makes game objects that show a picture, which is either looked up by path in the sprite sheets
 * or handed in as a frame. The lookup by path can go through a map of earlier results, and both
 * ways end in the same object setup.
 */
#include "foundation/web/resource_cache.h"

#include "platform/core/service.h"
#include "platform/render/sprite.h"
#include "platform/scene/game_object.h"

namespace {

struct Pictures {
    std::map<std::string, SpriteFrame> cache;
};

}  // namespace

Ref<GameObject> ResourceCache::CreateSprite(const std::string& path, const std::string& objectName, Use use) {
    auto& cache = Service<Pictures>().cache;
    const bool cached = use == Use::Cache && cache.contains(path);
    const SpriteFrame picture = cached ? cache[path] : SpriteSheets::GetInstance().FindSprite(path);
    // With Use::Cache a failed lookup is stored too, so that path is not searched for again until
    // Remove or Clear. Use::Bypass neither reads nor writes the map.
    if (use == Use::Cache) cache[path] = picture;
    if (!picture) return nullptr;
    Ref<GameObject> object = CreateSprite(picture);
    if (!objectName.empty()) object->SetName(objectName);
    return object;
}

Ref<GameObject> ResourceCache::CreateSprite(const SpriteFrame& picture) {
    Ref<GameObject> object = GameObject::Create("Picture");
    const Ref<Sprite> sprite = object->AddComponent<Sprite>();
    sprite->SetSprite(picture);
    sprite->SetAnchor(Anchor::TopLeft);
    return object;
}

bool ResourceCache::Remove(const std::string& path) {
    return Service<Pictures>().cache.erase(path) > 0;
}

void ResourceCache::Clear() {
    Service<Pictures>().cache.clear();
}
