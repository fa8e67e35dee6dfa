/*
 * Drives the one sprite that can cover the view. A look decides its picture, its scale and
 * sometimes its colour, and is applied before the sprite is shown, hidden or faded. Init looks the
 * sprite up under the UI camera, and the later calls use it without a check, so Init must have
 * found it first.
 */
#include "presentation/intro/modules/intro_sprites.h"

#include <array>

#include "foundation/game_object_util.h"
#include "foundation/widget_util.h"
#include "platform/core/service.h"
#include "platform/render/sprite.h"
#include "presentation/intro/intro_names.h"

using namespace intro_module;

namespace {

constexpr std::string_view kCover = "Cover";
/// A sheet that has this picture shows it for every look.
constexpr std::string_view kPreferredFrame = "every_look";
// Frames for the fade of CoverThen, which has no delay.
constexpr int kCoverFrames = 15;

// The picture of a look and the scale that goes with it. The place in the table is the number of
// the look, so a new look needs its entry at the same place.
struct CoverShape {
    std::string_view frame;
    float scaleX, scaleY;
};

// By look.
constexpr std::array<CoverShape, 4> kShapes{{
    {intro_names::kDefaultFrame, 170, 95},
    {"flash", 170, 95},
    {"vignette", 15, 7},
    {"blinds", 5.7F, 2.5F},
}};

}  // namespace

void IntroSprites::Init(const Ref<GameObject>& uiCamera) {
    IntroSprites& self = Service<IntroSprites>();
    self.root = uiCamera->FindChild(intro_names::kCoverRoot);
    self.sprite = GameObjectUtil::FindChildComponent<Sprite>(self.root, kCover);
    self.sprite->Object().SetActive(false);
}

void IntroSprites::Reset() {
    Service<IntroSprites>().done = false;
}

void IntroSprites::Play(CoverLook look, IntroVisibility action, int length, int delay, int secondDelay,
                        int secondLength) {
    IntroSprites& self = Service<IntroSprites>();
    self.done = false;
    // Set before the switch, so that a fade in already starts with the new picture and colour.
    self.SetLook(look);
    GameObject& cover = self.sprite->Object();
    switch (action) {
        case IntroVisibility::Show:
        case IntroVisibility::Hide: cover.SetActive(action == IntroVisibility::Show); return MarkDone();
        case IntroVisibility::FadeIn: return FadeIn(cover, {length, delay}, &MarkDone);
        case IntroVisibility::FadeOut: return FadeOut(cover, {length, delay}, &MarkDone);
        case IntroVisibility::FadeInThenOut:
            return FadeInThenOut(cover, {length, delay}, {secondLength, secondDelay}, &MarkDone);
    }
}

void IntroSprites::CoverThen(Callback then) {
    IntroSprites& self = Service<IntroSprites>();
    // Sets the shape alone and leaves the colour: after a White look the plain cover fades in
    // white.
    self.SetShape(CoverLook::Black);
    FadeIn(self.sprite->Object(), {kCoverFrames}, [then = std::move(then)] {
        // The flag goes up before the follow-up runs. The other way round, a Play begun in the
        // follow-up would lower the flag and have it raised again too early.
        MarkDone();
        then();
    });
}

bool IntroSprites::IsDone() {
    return Service<IntroSprites>().done;
}

void IntroSprites::SetLook(CoverLook look) {
    // An unknown look leaves the cover as it was. Without this test the lookup in SetShape would
    // throw for a number outside 0 to 3.
    if (look < CoverLook::Black || look > CoverLook::Blinds) return;
    SetShape(look);
    if (look == CoverLook::Black) sprite->SetColor({0, 0, 0, 1});
    if (look == CoverLook::White) sprite->SetColor({1, 1, 1, 1});
}

void IntroSprites::SetShape(CoverLook look) {
    const CoverShape& shape = kShapes.at(ToInt(look));
    sprite->Object().SetLocalScale({shape.scaleX, shape.scaleY, 1});
    WidgetUtil::SetSpriteOrFallback(sprite, kPreferredFrame, shape.frame);
}

void IntroSprites::MarkDone() {
    Service<IntroSprites>().done = true;
}
