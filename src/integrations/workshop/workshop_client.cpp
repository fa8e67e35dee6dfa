/*
 * Forwards static calls to the one shared client, which owns the callbacks and the publisher, or
 * straight to the workshop service. Pages open through addresses built from the game's own app id.
 */
#include "integrations/workshop/workshop_client.h"

#include <fmt/core.h>

#include "integrations/workshop/workshop_callbacks.h"
#include "integrations/workshop/workshop_publisher.h"
#include "platform/core/service.h"
#include "platform/scene/scene.h"
#include "platform/services/open_url.h"
#include "session/scenes.h"

namespace {

std::string WorkshopAddress() {
    return fmt::format("workshop://app/{}", WorkshopService::kOwnApp);
}

}  // namespace

WorkshopClient::WorkshopClient()
    : callbacks(std::make_unique<WorkshopCallbacks>()), publisher(std::make_unique<WorkshopPublisher>()) {}

// Defined here because destroying the two unique_ptr members needs the complete types, which the
// header only declares.
WorkshopClient::~WorkshopClient() = default;

WorkshopClient& WorkshopClient::GetInstance() {
    return Service<WorkshopClient>();
}

WorkshopCatalog& WorkshopClient::Catalog() {
    // The catalogue is a service of its own, apart from the client, so a subclass can take its
    // place without changing the client.
    return Service<WorkshopCatalog>();
}

bool WorkshopClient::IsAvailable() {
    return WorkshopService::GetInstance().IsAvailable();
}

void WorkshopClient::Subscribe(ItemId id) {
    GetInstance().callbacks->SubscribeItem(id);
}

void WorkshopClient::Unsubscribe(ItemId id) {
    GetInstance().callbacks->UnsubscribeItem(id);
}

void WorkshopClient::Download(ItemId id) {
    GetInstance().callbacks->DownloadItem(id);
}

void WorkshopClient::OpenWorkshopPage() {
    OpenUrl(WorkshopAddress());
}

void WorkshopClient::OpenItemPage(ItemId id) {
    OpenUrl(fmt::format("{}/item/{}", WorkshopAddress(), id));
}

void WorkshopClient::LoadLevelScene() {
    Scene::Load(scenes::kLevel);
}
