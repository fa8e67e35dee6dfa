/*
 * Fetches a picture into a holder object and dresses it once it is there. The download is a child
 * of the holder, and the picture appears as a child of the download, which is how arrival is
 * noticed. Callers run Create, poll IsSettled and then call SetUp, which does nothing if no
 * picture came.
 */
#include "ui/screens/community/preview_picture.h"

#include "foundation/game_object_util.h"
#include "foundation/web/sprite_factory.h"
#include "platform/render/sprite.h"

namespace {

constexpr float kScale = 0.5F;
constexpr float kDepth = -2;

}  // namespace

void PreviewPicture::Create(const std::string& address) {
    Destroy();
    SpriteFactory::CreateSpriteObject(holder, address);
    // Takes the first child for the new download, so the holder must be empty beforehand. No child
    // means that nothing is coming, and IsSettled then says yes at once.
    download = holder->ChildCount() > 0 ? holder->Child(0) : nullptr;
}

bool PreviewPicture::IsSettled() const {
    return !download || download->ChildCount() > 0;
}

void PreviewPicture::SetUp() {
    if (!download || download->ChildCount() == 0) return;
    const Ref<GameObject> picture = download->Child(0);
    download->SetLayer(holder->Layer());
    picture->SetLayer(holder->Layer());
    picture->SetLocalScale(Vec3(kScale));
    GameObjectUtil::SetZ(picture, Space::Local, kDepth);
    picture->GetComponent<Sprite>()->SetSortingOrder(sortingOrder);
}

void PreviewPicture::Destroy() {
    // Must be immediate: Create looks at the holder's first child right afterwards and would find
    // the old download.
    if (download) download->DestroyImmediate();
}
