/*
 * Checks that the prefabs and scenes load without throwing, and that the content names declared in
 * code exist.
 */
#include "platform/assets/content_name.h"
#include "platform/assets/prefab_builder.h"
#include "platform/assets/resources.h"
#include "support/game_test.h"

namespace {

using ContentTest = GameTest;

TEST_F(ContentTest, EveryPrefabAndSceneLoads) {
    Resources& resources = Resources::GetInstance();
    // An empty list would let the loop below pass without loading anything.
    ASSERT_THAT(resources.ListPrefabs(), testing::Not(testing::IsEmpty()));
    for (const std::string& name : resources.ListPrefabs()) EXPECT_NO_THROW(resources.LoadPrefab(name)) << name;
    for (const std::string& name : resources.List("scenes")) {
        EXPECT_NO_THROW(PrefabBuilder::Build(name, resources.LoadYaml("scenes/" + name))) << name;
    }
}

TEST_F(ContentTest, EveryNameInTheCodeResolves) {
    for (const auto& [kind, name] : ContentNames::Declared()) {
        EXPECT_TRUE(Service<ContentNames>().Exists(kind, name)) << NameOf(kind) << " " << name;
    }
}

TEST_F(ContentTest, EveryKindOfNameIsChecked) {
    for (const NameKind kind : EnumValues<NameKind>()) {
        // A kind whose check accepted anything would let the test above pass for nothing, so each
        // one has to refuse a made-up name.
        EXPECT_FALSE(Service<ContentNames>().Exists(kind, "no/such/thing")) << NameOf(kind);
    }
}

}  // namespace
