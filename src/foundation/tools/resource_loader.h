#pragma once

#include <string>
#include <string_view>

#include "platform/core/ref.h"
#include "platform/render/sprite_sheet.h"

class GameObject;

/// Makes scene objects that each show one picture of a sheet.
class ResourceLoader {
public:
    /// With a prefix, the objects are named "prefix_picture_sprite"; without, after the picture alone.
    ResourceLoader(std::string_view collectionPath, std::string_view prefix);

    void Load();
    bool IsLoaded() const { return loaded; }
    /// Nothing unless loaded.
    Ref<GameObject> CreateSprite(std::string_view spriteName) const;
    void Unload();

private:
    std::string collectionPath;
    std::string namePrefix;
    std::string nameSuffix;
    SheetRef collection;
    Ref<GameObject> prefab;
    /// Set once a load found both; a later load that finds less leaves it.
    bool loaded = false;
};
