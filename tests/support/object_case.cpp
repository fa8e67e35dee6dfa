/*
 * Plays one case in the arena: places the player and the units, adds the object, has the player
 * start it if the case says so, then steps frame by frame and compares everyone's fate, the score
 * and the object's end with those expected. The cast, the wanted outcomes and the seen ones share
 * one order, with the player at index 0.
 */
#include "support/object_case.h"

#include "characters/spawners/spawn_spec.h"
#include "session/level_session.h"

namespace {

Fate FateOf(const Character& character) {
    // Death is asked first, so somebody both dead and knocked out counts as killed.
    if (character.state.IsDead()) return Fate::Killed;
    return character.state.IsKnockedOut() ? Fate::KnockedOut : Fate::Unharmed;
}

ObjectCase::End EndOf(const Ref<UsableObject>& object) {
    if (!object) return ObjectCase::End::Gone;
    return object->IsUsable() ? ObjectCase::End::Usable : ObjectCase::End::Spent;
}

}  // namespace

void PrintTo(const ObjectCase& objectCase, std::ostream* out) {
    *out << objectCase.name;
}

void PrintTo(const ObjectCase::Outcome& outcome, std::ostream* out) {
    *out << NameOf(outcome.fate) << " in frame " << outcome.frame;
}

void ObjectCaseTest::Check(const ObjectCase& expected) {
    StartArena();
    CharacterList cast{Player()};
    std::vector<ObjectCase::Outcome> wanted{expected.player.outcome};
    Place(Player(), kMiddle + expected.player.at);
    for (const ObjectCase::Unit& unit : expected.units) {
        cast.push_back(AddUnit(kMiddle + unit.at));
        wanted.push_back(unit.outcome);
    }

    const Ref<UsableObject> object = AddObject(expected.prefab, expected.type);
    ASSERT_TRUE(object);
    if (expected.mirrored) {
        object->MirrorHorizontally();
        SpawnSpec spec;
        spec.mirrored = true;
        object->SetSpawnSpec(spec);
    }
    if (expected.start == ObjectCase::Start::ByPlayer) {
        Scan();
        ASSERT_TRUE(object->highlighted) << "out of the player's reach";
        EXPECT_TRUE(object->selfManagedFocus || object->IsFocused());
        // Pushed before the first step below, which is frame 0.
        Input::PushKeyPress(Key::Space);
    }

    // The worst that happens to each is what counts.
    std::vector<ObjectCase::Outcome> seen(cast.size());
    for (int frame = 0; frame < expected.frames; ++frame) {
        Step();
        for (std::size_t i = 0; i < cast.size(); ++i) {
            // Only a worse fate replaces the one held, and brings its frame: knocked out in frame
            // 10 and killed in 30 ends as killed in 30. Somebody unharmed keeps frame 0.
            if (const Fate fate = FateOf(*cast[i]); fate > seen[i].fate) seen[i] = {fate, frame};
        }
        // The level is about to be taken down.
        if (LevelSession::Instance().ended) break;
    }
    EXPECT_EQ(seen, wanted) << "the player comes first";
    EXPECT_EQ(LevelSession::Instance().GetObjectScore(), expected.score);
    EXPECT_EQ(EndOf(object), expected.end);
}
