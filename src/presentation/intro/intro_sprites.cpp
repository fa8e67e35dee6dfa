/*
 * Finds the cover sprite under the UI camera and fades it from clear to opaque, then runs the
 * caller's callback; LevelIntro uses this to hide the scene before it loads the next.
 */
#include "presentation/intro/intro_sprites.h"

#include "foundation/fade_once.h"
#include "foundation/game_object_util.h"
#include "platform/core/service.h"
#include "presentation/intro/intro_names.h"

namespace {

constexpr std::string_view kCover = "Cover";
constexpr int kCoverFrames = 15;

}  // namespace

void IntroSprites::Init(const Ref<GameObject>& uiCamera) {
    Service<IntroSprites>().cover = GameObjectUtil::FindChild(uiCamera->FindChild(intro_names::kCoverRoot), kCover);
}

// Drops the reference, so Init must run again before CoverThen.
void IntroSprites::Reset() { Service<IntroSprites>().cover = nullptr; }

void IntroSprites::CoverThen(Callback then) {
    const Ref<GameObject>& cover = Service<IntroSprites>().cover;
    FadeOnce(cover, {.from = 0, .to = 1, .steps = kCoverFrames}, std::move(then));
    GameObjectUtil::SetActive(cover, true);
}
