/*
 * Finds the full set of condition codes a character meets before and after one change to its
 * state, and compares the two. The table tests give each row a new unit, prepare it, and expect
 * exactly the listed codes to come and go. The last test covers answers that rest on something
 * besides the character asked about: the player's state, the session's input switch and the mobile
 * setting.
 */
#include <set>

#include "characters/character_test.h"
#include "input/touch/mobile_settings.h"

namespace {

using Codes = std::set<int>;

// Asks for each number from -1 to 49, whether or not it has a named code. A code above 49 would go
// unnoticed by every table until the bound is raised.
Codes Holding(const CharacterPtr& character) {
    Codes codes;
    for (int code = -1; code <= 49; ++code) {
        if (CharacterConditions::Check(character, static_cast<ConditionCode>(code))) codes.insert(code);
    }
    return codes;
}

// Works on its own copy of the first set; codes found only in the second are ignored. {2, 7, 9}
// without {7, 11} gives {2, 9}.
Codes Without(Codes codes, const Codes& others) {
    for (const int code : others) codes.erase(code);
    return codes;
}

struct FlagCase {
    const char* flag;
    // A plain function pointer takes only lambdas without captures, which is why the "held" rows
    // fetch the player from the registry and not from the fixture.
    void (*change)(CharacterState&);
    Codes gained;
    Codes lost;
};

class ConditionsTest : public CharacterTest {
protected:
    void ExpectChanges(const std::vector<FlagCase>& cases, void (*prepare)(CharacterState&)) {
        for (const FlagCase& each : cases) {
            // Units of earlier rows stay in the level at this same place, so the starting set is
            // taken again for each row.
            const CharacterPtr unit = AddUnit(kHall);
            prepare(unit->state);
            // Taken after the preparation, so what that alone changes counts as neither gained nor
            // lost.
            const Codes before = Holding(unit);
            each.change(unit->state);
            EXPECT_EQ(Without(Holding(unit), before), each.gained) << each.flag;
            // The same difference the other way round. Together the two checks fail a row on a
            // code it does not list as well as on a listed one that stays put.
            EXPECT_EQ(Without(before, Holding(unit)), each.lost) << each.flag;
        }
    }
};

TEST_F(ConditionsTest, EachFlagOfALivingUnitChangesItsOwnCodes) {
    // Check has to accept a null character and say no to every code.
    EXPECT_EQ(Holding(nullptr), Codes{});
    EXPECT_EQ(Holding(lastTarget),
              (Codes{3, 5, 6, 8, 13, 14, 15, 16, 17, 21, 25, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 42, 47, 48}));
    using S = CharacterState&;
    // Code 28 is not in the list above, yet several rows lose it: the prepared unit, which is on
    // its route, holds it beforehand.
    ExpectChanges(
        {{"dead",
          [](S s) { s.SetDead(true); },
          {2, 7, 9, 11, 29},
          {5, 6, 8, 13, 14, 15, 16, 17, 25, 28, 30, 31, 33, 34, 36, 42}},
         {"knockedOut", [](S s) { s.SetKnockedOut(true); }, {9}, {6, 8, 13, 15, 17, 25, 28, 30, 31, 42}},
         {"incapacitated", [](S s) { s.SetIncapacitated(true); }, {9}, {13, 15, 28, 30, 31}},
         {"outOfPlay", [](S s) { s.SetOutOfPlay(true); }, {19}, {5, 6, 8, 14, 16, 17, 25, 30, 31, 33, 34, 36}},
         {"nonTarget", [](S s) { s.nonTarget = true; }, {}, {5, 13, 16, 17, 25, 30, 31, 34, 36}},
         {"inactive", [](S s) { s.SetInactive(true); }, {}, {5, 6, 13, 16, 17, 28, 30, 31}},
         {"not active", [](S s) { s.SetActive(false); }, {}, {5, 14, 33}},
         {"noBody", [](S s) { s.noBody = true; }, {20}, {6, 13, 17, 21, 30, 31, 34, 39}},
         {"hidden", [](S s) { s.SetHidden(true); }, {43}, {5, 6, 16, 17, 28, 38, 39}},
         {"alerted", [](S s) { s.SetAlerted(true); }, {12}, {28, 39}},
         {"meterFull", [](S s) { s.SetMeterFull(true); }, {}, {28, 30, 31}},
         {"isPlayer", [](S s) { s.isPlayer = true; }, {10}, {13, 16, 17, 30, 31, 34, 36, 39}},
         {"held", [](S s) { s.SetHolder(CharacterRegistry::GetPlayer()); }, {27, 46}, {14, 32, 36, 42}}},
        [](S s) { s.SetOnRoute(true); });
}

TEST_F(ConditionsTest, EachFlagOfAWreckChangesItsOwnCodes) {
    using S = CharacterState&;
    // The preparation sets the dead flag alone and does not call Die, so the rows start from a
    // unit that is still counted as a target.
    ExpectChanges({{"discovered", [](S s) { s.SetDiscovered(true); }, {22}, {3, 9}},
                   {"handled", [](S s) { s.SetHandled(true); }, {26}, {2, 7, 9}},
                   {"engaged", [](S s) { s.SetEngaged(true); }, {}, {7}},
                   {"concealed", [](S s) { s.SetConcealed(true); }, {}, {2, 7}},
                   {"corpseRemoved", [](S s) { s.SetCorpseRemoved(true); }, {45}, {2, 7, 9}},
                   {"held", [](S s) { s.SetHolder(CharacterRegistry::GetPlayer()); }, {27}, {9, 32}}},
                  [](S s) { s.SetDead(true); });
}

TEST_F(ConditionsTest, SomeCodesDependOnThePlayer) {
    const CharacterPtr wreck = AddUnit(kHall);
    wreck->Die();
    // The link is to lastTarget and not to the wreck: having somebody else linked is enough to
    // rule out a pick-up.
    player->state.SetLinkedCharacter(lastTarget);
    EXPECT_FALSE(CharacterConditions::Check(wreck, ConditionCode::CanBePickedUp));
    player->state.SetHidden(true);
    EXPECT_FALSE(CharacterConditions::Check(lastTarget, ConditionCode::CanNoticePlayer));

    Session().inputEnabled = false;
    EXPECT_FALSE(CharacterConditions::Check(player, ConditionCode::PlayerInControl));
    EXPECT_FLOAT_EQ(player->params.GetWalkSpeed(), 0.6F);
    // Input is still off here, so it is the mobile setting that puts the player in control. The
    // walking speed is read again only once input is back on too.
    MobileSettings::SetMobile(true);
    EXPECT_TRUE(CharacterConditions::Check(player, ConditionCode::PlayerInControl));
    Session().inputEnabled = true;
    EXPECT_FLOAT_EQ(player->params.GetWalkSpeed(), 39);
}

}  // namespace
