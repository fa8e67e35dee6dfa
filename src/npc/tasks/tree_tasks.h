#pragma once

#include <vector>

#include "npc/tasks/npc_list_task.h"
#include "npc/trees/npc_tree_id.h"

// Tasks that change which tree their members run. A switch of the task's own character ends its tree on the spot.

class ResumeCurrentTreeTask final : public NpcListTask {
    void ActOn(NpcBrain& member) override { member.ResumeCurrentTree(); }
};

class ResumeDefaultTreeTask final : public NpcListTask {
    void ActOn(NpcBrain& member) override { member.ResumeDefaultTree(); }
};

class ResumeItemTreeTask final : public NpcListTask {
    void ActOn(NpcBrain& member) override { member.ResumeItemTree(); }
};

/// The base of the tasks that name a tree by its id, or else draw one from a list, in which "" stands for none.
class TreeChoosingTask : public NpcListTask {
public:
    void Declare(Settings& settings) override;

protected:
    TreeRef DrawTree() const;

    NpcTreeId treeId = NpcTreeId::None;
    /// By name, since a tree may list itself.
    std::vector<TreeName> trees;
};

/// Sets the tree that each member will return to, without switching.
class SetCurrentTreeTask final : public TreeChoosingTask {
    void ActOn(NpcBrain& member) override;
};

/// Switches each member after a few frames, so that a group does not turn as one. A drawn tree also stops the member.
class AbortActionTask final : public TreeChoosingTask {
    void ActOn(NpcBrain& member) override;
};

/// Does what a member's spawn value says once its spawn tags are used up. Always fails.
class ResumeTreeByAssetTask final : public NpcListTask {
    void ActOn(NpcBrain& member) override;
    TaskStatus OnUpdate() override { return TaskStatus::Failure; }
};
