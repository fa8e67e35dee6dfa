/*
 * Checks the components that make or switch colliders and child objects from a picture, a
 * description or a table of cells. The tests change the input, step the scene so that the
 * components react, and then probe the result with physics queries or child lookups. Without the
 * step in between, the queries would still see the former state.
 */
#include "foundation/builders/child_grid_builder.h"
#include "foundation/builders/collider_setup.h"
#include "foundation/builders/outline_mesh_builder.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite.h"
#include "support/game_test.h"

namespace {

using BuildersTest = GameTest;

TEST_F(BuildersTest, AnOutlineColliderFollowsTheLargeOpaqueAreasOfItsPicture) {
    // An L of two 30x10 bars at the bottom left, and a speck at the top right.
    Image image(40, 40);
    // Rows of the image run downwards, so 39 - across fills the lowest ten rows, while the second
    // target fills the ten leftmost columns.
    for (int along = 0; along < 30; ++along) {
        for (int across = 0; across < 10; ++across)
            image.At(along, 39 - across).a = image.At(across, 39 - along).a = 255;
    }
    image.At(38, 1).a = 255;
    const auto object = Spawn("{at: [120, 120], Sprite: {}, OutlineMeshBuilder: {}}");
    object->GetComponent<Sprite>()->SetSprite(SpriteSheets::FromImage(image));
    Step();
    // An L has six corners, which make four triangles of three indices.
    EXPECT_EQ(object->GetComponent<MeshCollider>()->Mesh().triangles.size(), 4 * 3);
    EXPECT_TRUE(Physics::Pick({105, 125}));
    // The picture covers 100 to 140 on both axes. This point lies in the notch of the L, and the
    // next one in the middle of the speck, which is too small to get a collider.
    EXPECT_FALSE(Physics::Pick({120, 120}));
    EXPECT_FALSE(Physics::Pick({138.5F, 138.5F}));
    // The ray at height 120 passes over the lower bar and meets the upright one at x = 110, so it
    // travels 200 - 110 = 90.
    EXPECT_FLOAT_EQ(Physics::Raycast({200, 120}, {-1, 0}).distance, 90);

    object->GetComponent<Sprite>()->SetSprite(SpriteSheets::FromImage(Image(8, 8)));
    object->AddComponent<OutlineMeshBuilder>();
    Step();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no opaque pixels")));
}

TEST_F(BuildersTest, AGeneratedColliderGoesOffWithItsParentsBox) {
    const auto root = Spawn(R"(
BoxCollider: [1, 1]
ColliderSetup:
  - {childPath: Mesh, useParent: true, mesh: {vertices: [[0, 0], [9, 0], [0, 9]], triangles: [0, 1, 2]}}
  - {childPath: Polygon, points: [[20, 0], [29, 0], [20, 9]]}
children: {Mesh: {}, Polygon: {}})");
    Step(2);
    // The point lies outside the 1x1 box but inside the generated triangle, so the answer comes
    // from the mesh.
    EXPECT_TRUE(Physics::Pick({3, 3}));
    root->GetComponent<BoxCollider>()->SetEnabled(false);
    Step();
    EXPECT_FALSE(Physics::Pick({3, 3}));
    EXPECT_TRUE(Physics::Pick({23, 3}));
    // Without useParent the polygon gets no toggle, which is why it outlives the box being
    // switched off.
    EXPECT_FALSE(root->FindChild("Polygon")->GetComponent<ColliderToggle>());
}

TEST_F(BuildersTest, ASpriteNameToggleKeepsTheColliderOfTheLastListedPicture) {
    const auto root = Spawn(R"(
Sprite: props/starter/crate
SpriteNameToggle: {spriteNames: [plant, crate], colliders: [A, B]}
children: {A: {BoxCollider: {}}, B: {BoxCollider: {}}})");
    // The order matters: "table" is not in the list, so the collider chosen by "plant" just before
    // it stays on.
    for (const auto& [picture, enabled] : {std::pair("crate", "B"), {"plant", "A"}, {"table", "A"}}) {
        root->GetComponent<Sprite>()->SetFrame(picture);
        Step();
        ASSERT_EQ(Physics::OverlapCircle({}, 1).size(), 1);
        EXPECT_EQ(Physics::Pick({})->Object().Name(), enabled);
    }
}

TEST_F(BuildersTest, AScrolledGridMovesItsCellsAndAnyOtherChangeRebuildsThem) {
    SetContent("prefabs/tile", "tag: tile");
    const auto root = Spawn(R"(
CellSource: {cells: [[0, -1], [-1, -1], [-1, 0]], cellWidth: 10, cellHeight: 10}
ChildGridBuilder: {source: ., prefabs: tile})");
    Step();
    // Cells are stored column by column: cells[2][1] is row 1, column 2. A 0 picks the first
    // prefab and -1 leaves the place empty.
    const auto low = root->FindPath("CellGrid/Row0Column0 tile");
    const auto high = root->FindPath("CellGrid/Row1Column2 tile");
    EXPECT_EQ(low->Position(), Vec3(-25, -15, 0));
    auto& cells = root->GetComponent<CellSource>()->cells;
    // Every column's upper value has moved to its lower place, which counts as a scroll by one
    // row. The old row 0 is dropped, `high` is kept and goes down from y -5 to -15, and row 1 is
    // filled anew.
    cells = {{-1, -1}, {-1, 0}, {0, 7}};
    Step();
    EXPECT_FALSE(low);
    EXPECT_EQ(high->Position(), Vec3(-5, -15, 0));
    EXPECT_EQ(root->FindPath("CellGrid/Row1Column1 tile")->Position(), Vec3(-15, -5, 0));
    // The new lower row does not match the old upper one, so this is no scroll: even `high` is
    // replaced, and 3 x 2 cells are made.
    cells = {{0, 0}, {0, 0}, {0, 0}};
    Step();
    EXPECT_FALSE(high);
    EXPECT_EQ(root->FindChild("CellGrid")->ChildCount(), 6);
}

}  // namespace
