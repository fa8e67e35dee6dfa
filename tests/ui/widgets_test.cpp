/*
 * Checks labels and sprite wrappers on objects spawned from short descriptions. A wrapper is built
 * around an object that already exists, and the test then reads the result from the object's own
 * components. The sprite wrappers must be released before the original size and clip are compared.
 */
#include "foundation/game_settings.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"
#include "support/game_test.h"
#include "ui/widgets/sprite_bounds.h"
#include "ui/widgets/sprite_wrappers.h"
#include "ui/widgets/text_label.h"

namespace {

using WidgetsTest = GameTest;

TEST_F(WidgetsTest, ALabelBudgetsCharactersNotBytesOrMarkup) {
    TextLabel plain(Spawn("Text: {}"));
    TextLabel styled(Spawn("Text: {inlineStyling: true}"));
    for (TextLabel* label : {&plain, &styled}) label->SetText("^#ff0000ffЖук^:----^^");
    // The plain label counts 10 + 3 + 6 + 2 = 21 characters, a Cyrillic letter being one despite
    // its two bytes. With styling, both codes drop out and ^^ counts as one, leaving 3 + 1 = 4.
    EXPECT_EQ(plain.GetMaxChars(), 21);
    EXPECT_EQ(styled.GetMaxChars(), 4);
}

TEST_F(WidgetsTest, ALabelSnapsDownAndKeepsTheFontOfItsLanguage) {
    const Ref<GameObject> object = Spawn("{at: [10.7, -3.2, 5], Text: {}}");
    GameSettings::GetInstance().SetLanguage("Korean");
    const TextLabel label(object, Snap::Yes);
    // Snapping rounds down rather than towards zero, so -3.2 becomes -4.
    EXPECT_EQ(object->Position(), Vec3(10, -4, 5));
    EXPECT_EQ(label.GetTextMesh()->GetFont(), Font::Korean);

    TextLabel unbound(Spawn("name: NoText"));
    unbound.SetText("lost");
    EXPECT_EQ(unbound.GetText(), "");
}

TEST_F(WidgetsTest, SpriteWrappersLeaveTheirSpriteAsTheyFoundIt) {
    const Ref<GameObject> object = Spawn("Sprite: {sprite: ui/solid, size: [100, 40.9]}");
    TiledSpriteWidget tiled(object);
    ClippedSpriteWidget clipped(object);
    tiled.SetSizeFactor(2, 0.5F);
    clipped.SetClipWidth(0.25F);
    EXPECT_EQ(SpriteBounds::GetWidth(object), 200);
    EXPECT_EQ(object->GetComponent<Sprite>()->ClipRect(), (Rect{0, 0, 0.25F, 1}));

    tiled.Release();
    clipped.Release();
    // The factor 0.5 is gone again: the height 40.9 reads as 40, not as half of it.
    EXPECT_EQ(SpriteBounds::GetHeight(object), 40);
    EXPECT_EQ(object->GetComponent<Sprite>()->ClipRect(), (Rect{0, 0, 1, 1}));
    EXPECT_EQ(SpriteBounds::GetHeight(nullptr), 0);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

}  // namespace
