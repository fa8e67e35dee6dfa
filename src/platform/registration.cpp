#include "platform/registration.h"

#include "platform/assets/content_name.h"
#include "platform/assets/resources.h"
#include "platform/behaviour/external_tree.h"
#include "platform/core/engine.h"
#include "platform/navigation/path_seeker.h"
#include "platform/physics/character_mover.h"
#include "platform/scene/component_registry.h"
#include "platform/services/files.h"
#include "platform/widgets/button.h"

void RegisterPlatform() {
    Provide<Files>(std::make_shared<Files>(Engine::Current().Config().dataDir));

    auto& components = Service<ComponentRegistry>();
    components.Add<BoxCollider, CircleCollider, CharacterMover, NavGrid, PathSeeker, Button>();

    auto& names = Service<ContentNames>();
    names.SetTest(NameKind::Prefab, [](std::string_view name) { return Resources::GetInstance().HasPrefab(name); });
    names.SetTest(NameKind::Tree, &HasTree);
    names.SetTest(NameKind::Scene, [](std::string_view name) {
        return !Resources::GetInstance().LoadYaml("scenes/" + std::string(name)).IsNull();
    });
}
