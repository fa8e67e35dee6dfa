#include "platform/registration.h"

#include "platform/assets/content_name.h"
#include "platform/assets/resources.h"
#include "platform/core/service.h"
#include "platform/scene/component_registry.h"

void RegisterPlatform() {
    [[maybe_unused]] auto& components = Service<ComponentRegistry>();

    auto& names = Service<ContentNames>();
    names.SetTest(NameKind::Prefab, [](std::string_view name) { return Resources::GetInstance().HasPrefab(name); });
    names.SetTest(NameKind::Scene, [](std::string_view name) {
        return !Resources::GetInstance().LoadYaml("scenes/" + std::string(name)).IsNull();
    });
}
