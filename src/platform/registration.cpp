/*
 * Sets up what other code looks up through shared services: where files are kept, which component
 * types exist, and how a content name is checked. RegisterPlatform needs a current Engine with its
 * configuration in place, because the data folder is read from it at once.
 */
#include "platform/registration.h"

#include "platform/assets/content_name.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_source.h"
#include "platform/behaviour/external_tree.h"
#include "platform/core/engine.h"
#include "platform/navigation/path_seeker.h"
#include "platform/physics/character_mover.h"
#include "platform/physics/outline_collider.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/solid_rect.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"
#include "platform/render/text.h"
#include "platform/scene/component_registry.h"
#include "platform/services/cloud_store.h"
#include "platform/services/files.h"
#include "platform/space/space.h"
#include "platform/widgets/button.h"
#include "platform/widgets/row_grid.h"
#include "platform/widgets/scroll_bar.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text_input.h"
#include "platform/widgets/toggle.h"

void RegisterPlatform() {
    // FileRecorder, for one, asks this service for its folder, so it has to be provided before a
    // recording starts.
    Provide<Files>(std::make_shared<Files>(Engine::Current().Config().dataDir));
    Provide<CloudStore>(std::make_shared<FolderCloudStore>(FolderCloudStore::ConfiguredFolder()));

    auto& components = Service<ComponentRegistry>();
    components.Add<Camera, ClipArea, ParticleSystem, SolidRect, Sprite, SpriteAnimator, Text>();
    components.Add<MeshCollider, PolygonCollider, SolidBox, RigidBody, Lens, Light>();
    components.Add<BoxCollider, CircleCollider, CharacterMover, NavGrid, PathSeeker>();
    components.Add<Button, RowGrid, ScrollBar, ScrollView, TextInput, Toggle>();
    components.Add<AudioSource>();

    auto& names = Service<ContentNames>();
    // The lambdas fetch their instances when a name is checked and not here, so registering loads
    // no content through them.
    names.SetTest(NameKind::Sprite, [](std::string_view name) {
        return static_cast<bool>(SpriteSheets::GetInstance().FindSprite(name));
    });
    names.SetTest(NameKind::Clip, [](std::string_view name) { return SpriteSheets::GetInstance().HasClip(name); });
    names.SetTest(NameKind::Prefab, [](std::string_view name) { return Resources::GetInstance().HasPrefab(name); });
    names.SetTest(NameKind::Tree, &HasTree);
    names.SetTest(NameKind::Scene, [](std::string_view name) {
        // Loads the scene to find out: "cave" is sought as "scenes/cave", and a null document
        // counts as no such scene. The name is copied because a string literal and a string_view
        // cannot be joined with a plus.
        return !Resources::GetInstance().LoadYaml("scenes/" + std::string(name)).IsNull();
    });
}
