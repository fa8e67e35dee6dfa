/*
 * Downloads pictures and hangs them below objects in the scene. CreateSpriteObject gives each
 * address an object with a SpriteDownloader of its own, whose coroutine waits for the download,
 * decodes it and has ResourceCache build the visible object. When the download or the decoding
 * fails, the downloader's object goes and a status message appears.
 */
#include "foundation/web/sprite_factory.h"

#include "foundation/game_object_util.h"
#include "foundation/localized_text.h"
#include "foundation/scene_names.h"
#include "foundation/web/resource_cache.h"
#include "platform/core/service.h"
#include "platform/render/sprite_sheet.h"
#include "platform/scene/coroutine.h"
#include "platform/sdl/image_file.h"
#include "platform/services/download.h"
#include "ui/screens/community/workshop_screen.h"

namespace {

const TextKey kDownloadFailed{"foundation.picture_failed"};

}  // namespace

void SpriteDownloader::Load(const std::string& url) {
    request = std::make_shared<Download>(url);
    StartIfReady();
}

void SpriteDownloader::StartIfReady() {
    // Load and OnEnable both come here, so a request made on an inactive object waits until that
    // object is enabled. OnDisable clears started but keeps the request, which lets the wait be
    // taken up again.
    if (started || !request || !Object().ActiveInHierarchy()) return;
    started = true;
    // Two waits must not run side by side: the first to finish empties request, and the other
    // would then dereference null.
    StopAllCoroutines();
    StartCoroutine(SpriteDownloadRoutine());
}

Coroutine SpriteDownloader::SpriteDownloadRoutine() {
    do {
        co_await Wait::NextFrame();
    } while (!request->IsDone());
    started = false;
    // Emptying request first keeps a later enable from fetching the picture again. The pointer
    // that exchange returns lives until the call ends, so the reference stays valid.
    CreateSpriteFromWww(*std::exchange(request, nullptr));
}

void SpriteDownloader::CreateSpriteFromWww(const Download& finished) {
    std::optional<Image> image = finished.Error().empty() ? DecodeImage(finished.Bytes()) : std::nullopt;
    if (!image) return HandleFailure();
    spriteObject = ResourceCache::CreateSprite(SpriteSheets::FromImage(std::move(*image)));
    spriteObject->SetParent(Object(), GameObject::Keep::Local);
}

void SpriteDownloader::HandleFailure() {
    Object().Destroy();
    WorkshopScreen::ShowStatus(LocalizedText::Get(kDownloadFailed), AfterMessage::ReturnToMenu);
}

void SpriteDownloader::Cleanup() {
    GameObjectUtil::Destroy(std::exchange(spriteObject, nullptr));
    request.reset();
}

SpriteFactory& SpriteFactory::GetInstance() {
    return Service<SpriteFactory>();
}

void SpriteFactory::Init() {
    SpriteFactory& factory = GetInstance();
    factory.parentObject = GameObject::Find(factory.parentName);
    factory.factoryRoot = GameObject::Create(factory.factoryRootName);
    GameObjectUtil::SetParent(factory.parentObject, factory.factoryRoot, Reparent::ResetToOrigin);
    if (!factory.factoryRoot) return;
    factory.rootComponent = factory.factoryRoot->AddComponent<SpriteDownloader>();
    factory.initialized = true;
}

void SpriteFactory::CreateSpriteObject(const Ref<GameObject>& parent, const std::string& url) {
    // Each download gets its own object because HandleFailure destroys the one it sits on; the
    // parent is left alone.
    if (parent && !url.empty()) GameObject::Create("Download", parent)->AddComponent<SpriteDownloader>()->Load(url);
}
