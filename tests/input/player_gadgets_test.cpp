/*
 * Checks the gadgets that the player fires with F: when their effect starts and ends, when they
 * can be used again, and what they need within reach. Each test grants a gadget through the
 * player's actions, presses the key and steps to the frame of interest.
 */
#include "characters/actions/action_entry.h"
#include "characters/actions/character_actions.h"
#include "characters/effects/status_effects.h"
#include "support/arena_test.h"
#include "ui/hud/speech_bubble.h"

namespace {

class GadgetTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        StartArena();
    }

    static CharacterActions& Actions() { return Player()->GetActions(); }
};

TEST_F(GadgetTest, TheOverclockerWorksInFullAgainAfterItsCooldown) {
    Actions().AddAndShow(ActionKind::Overclock);
    // The boost still runs 800 frames after the press and is over by 2997, while the gadget comes
    // back between frames 2997 and 3000. The second pass shows that the recharged gadget gives the
    // full duration again.
    for (int use = 0; use < 2; ++use) {
        Press(Key::F);
        Step(800);
        EXPECT_TRUE(StatusEffects::Find(Player(), StatusEffectId::SpeedBoost));
        Step(2197);
        EXPECT_FALSE(StatusEffects::Find(Player(), StatusEffectId::SpeedBoost));
        EXPECT_FALSE(Actions().Has(ActionKind::Overclock));
        Step(3);
        EXPECT_TRUE(Actions().Has(ActionKind::Overclock));
    }
}

TEST_F(GadgetTest, ASpentGadgetIsStillHeldUntilAnotherReplacesIt) {
    Actions().AddAndShow(ActionKind::Disguise);
    Press(Key::F);
    EXPECT_FALSE(Actions().HasReady());
    EXPECT_TRUE(Actions().HoldsKind(ActionKind::Disguise));
    // The spent entry stays in the list and refuses to perform; it goes when the next gadget is
    // added.
    EXPECT_FALSE(Actions().GetEntries().front()->Perform());

    Actions().AddAndShow(ActionKind::Keycard);
    EXPECT_FALSE(Actions().HoldsKind(ActionKind::Disguise));
    EXPECT_TRUE(Actions().Has(ActionKind::Keycard));
}

TEST_F(GadgetTest, BlameNeedsSomebodyAtArmsLength) {
    Actions().AddAndShow(ActionKind::Blame);
    const CharacterPtr unit = AddUnit(kMiddle + Vec2(20, 0));
    // At 20 units the attempt fails with a speech bubble and the gadget is kept. At 9 units it
    // works and is used up.
    Press(Key::F);
    EXPECT_TRUE(Actions().Has(ActionKind::Blame));
    EXPECT_TRUE(Player()->GetSpeechBubble()->IsShowing());

    Place(unit, kMiddle + Vec2(9, 0));
    Step();
    Press(Key::F);
    EXPECT_FALSE(Actions().Has(ActionKind::Blame));
}

TEST_F(GadgetTest, HandWeaponsLandAtTheEventFrameOfTheItemClip) {
    // The units stand 15 ahead, 4 above and 4 below the middle. The mallet fells just the first,
    // while the whip kills both, including the one already knocked out.
    const CharacterList units{AddUnit(kMiddle + Vec2(15, 4)), AddUnit(kMiddle + Vec2(15, -4))};
    Actions().AddAndShow(ActionKind::Mallet);
    Press(Key::F);
    EXPECT_FALSE(units[0]->state.IsKnockedOut());
    Step(90);
    EXPECT_TRUE(units[0]->state.IsKnockedOut());
    EXPECT_FALSE(units[1]->state.IsKnockedOut());

    Actions().AddAndShow(ActionKind::ArcWhip);
    Press(Key::F);
    Step(90);
    EXPECT_TRUE(units[0]->state.IsDead() && units[1]->state.IsDead());
}

}  // namespace
