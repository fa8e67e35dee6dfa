/*
 * Lays a copy of a prefab over every box of the chosen rooms. Lay finds each room's object by the
 * name of its id, grows each box by the margin and fits the sprite, collider and particles to it,
 * where the prefab has them. A tiled sprite is aligned to a common grid and clipped, while any
 * other is simply resized.
 */
#include "characters/rooms/room_cover.h"

#include "characters/rooms/room_part.h"
#include "foundation/game_object_util.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "session/layout/layout_root.h"

namespace {

/// A prefab's particle rate is meant for this much floor.
constexpr float kRatedArea = 1000;

void Stretch(Sprite& sprite, const Rect& box) {
    if (!sprite.IsTiled()) {
        sprite.SetSize(box.Size());
        return;
    }
    // Whole tiles of one grid, cut down to the box, so that the pattern runs on from box to box.
    const Vec2 tile = sprite.PixelSize();
    // With tiles 32 wide, a box from 10 to 70 gets tiles from 0 to 96. The clip then runs from
    // 10/96 to 70/96 of that width.
    const Rect tiles = Rect::Between(glm::floor(box.Min() / tile) * tile, glm::ceil(box.Max() / tile) * tile);
    // The tiles may reach further on one side than on the other, so their centre can differ from
    // the box's. The depth is kept.
    sprite.Object().SetPosition(Vec3(tiles.Centre(), sprite.Object().Position().z));
    sprite.SetSize(tiles.Size());
    sprite.SetClipRect(
        Rect::Between((box.Min() - tiles.Min()) / tiles.Size(), (box.Max() - tiles.Min()) / tiles.Size()));
}

}  // namespace

void RoomCover::Declare(Settings& settings) {
    settings.Require("rooms", rooms);
    settings.Require("prefab", prefab);
    settings.Add("margin", margin);
    settings.Require("depth", depth);
}

void RoomCover::Lay() {
    for (const RoomId id : rooms) {
        const Ref<GameObject> room = GameObjectUtil::FindChild(FindInLayout(names::kLayoutRooms), NameOf(id));
        // A room that this level lacks is skipped.
        if (!room) continue;
        // Room objects are kept inactive, so a search of active parts alone would miss them.
        for (const Ref<RoomPart>& part : room->GetComponentsInChildren<RoomPart>(GameObject::Search::IncludeInactive)) {
            const Rect box = part->Bounds().Grown(margin);
            const Ref<GameObject> patch = GameObjectUtil::InstantiatePrefab(prefab, Object());
            patch->SetPosition(Vec3(box.Centre(), depth));
            // Stretch may move the patch and reads its depth, so the position has to be set first.
            if (const Ref<Sprite> sprite = patch->GetComponent<Sprite>()) Stretch(*sprite, box);
            if (const Ref<BoxCollider> collider = patch->GetComponent<BoxCollider>()) collider->SetSize(box.Size());
            if (const Ref<ParticleSystem> particles = patch->GetComponent<ParticleSystem>()) {
                particles->area = box.Size();
                // Keeps the density of particles even: a box of 50 by 40 has an area of 2000 and
                // doubles the rate, while one of 25 by 20 halves it.
                particles->rate *= box.width * box.height / kRatedArea;
            }
        }
    }
}
