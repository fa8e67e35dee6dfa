/*
 * Changes which tree members run or will return to, either at once or after a short random delay.
 * The tasks with a tree setting prefer an id and otherwise draw from a list of names, separately
 * for each member. Delayed switches hold the brain and the tree or its id, and nothing of the
 * task.
 */
#include "npc/tasks/tree_tasks.h"

#include "characters/character.h"
#include "platform/assets/settings.h"
#include "platform/core/random.h"

namespace {

constexpr int kAbortDelayLimit = 20;

// What a character's spawn value asks for after its last tag.
constexpr int kStartTagsAgain = 1;
constexpr int kJoinCrowd = 2;

}  // namespace

void TreeChoosingTask::Declare(Settings& settings) {
    settings.Add("treeId", treeId);
    settings.Add("trees", trees);
    NpcListTask::Declare(settings);
}

TreeRef TreeChoosingTask::DrawTree() const {
    return trees.empty() ? nullptr : LoadTree(Random::Pick(trees));
}

void SetCurrentTreeTask::ActOn(NpcBrain& member) {
    const TreeRef tree =
        treeId == NpcTreeId::None ? DrawTree() : Character::GetTreeAsset(treeId, Character::TreeSource::Cache);
    // With no tree to set, the member keeps the one it had.
    if (tree) member.SetCurrentTree(tree);
}

void AbortActionTask::ActOn(NpcBrain& member) {
    const Ref<NpcBrain> brain = member;
    // An id wins over the list. With neither, this branch still runs and passes None on.
    if (treeId != NpcTreeId::None || trees.empty()) {
        member.CallLater(Random::Range(1, kAbortDelayLimit),
                         [brain, id = treeId] { Character::SwitchTreeById(brain, id); });
    } else if (const TreeRef tree = DrawTree()) {
        member.character->Trace("Breaks off");
        // The action is cancelled now and the tree switched later, so the member is without its
        // action in between. If the draw gives no tree, neither happens.
        member.CancelAction(CarriedItem::Release);
        member.CallLater(Random::Range(1, kAbortDelayLimit), [brain, tree] { Character::SwitchTree(brain, tree); });
    }
}

void ResumeTreeByAssetTask::ActOn(NpcBrain& member) {
    Character& character = *member.character;
    // With three tags, counts of 0 to 2 return here and 3 goes on.
    if (static_cast<int>(character.spawnTags.size()) > character.spawnCounterA) return;
    if (character.spawnValue != kStartTagsAgain && character.spawnValue != kJoinCrowd) return;
    // For kStartTagsAgain this reset is the whole effect.
    character.spawnCounterA = character.spawnCounterB = 0;
    if (character.spawnValue == kJoinCrowd) {
        // Must come before the resume, which goes back to the tree set here.
        member.SetCurrentTree(Character::GetTreeAsset(NpcTreeId::Base, Character::TreeSource::Cache));
        member.ResumeCurrentTree();
    }
}
