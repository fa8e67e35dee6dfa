#pragma once

#include <string>

#include "npc/brain/npc_brain.h"
#include "npc/trees/tree_names.h"
#include "platform/behaviour/task.h"

/// The base of the tasks that act on every member of a list of characters: the tree's own character, unless the
/// setting `list` names another NpcList variable. Without that variable a task acts on nobody.
class NpcListTask : public Task {
public:
    /// Call it last, so that a task's bare value is a setting of its own.
    void Declare(Settings& settings) override;
    void Validate(const Node& where, const VariableTable& variables) const override;

protected:
    void OnAwake() override;
    /// Calls ActOn for each member that is still in the level, in list order.
    void OnStart() override;
    virtual void ActOn(NpcBrain& /*member*/) {}

    const NpcList& Members() const;
    static bool IsInLevel(const Ref<NpcBrain>& member) { return member && member->character; }

    std::string listName{tree_variables::kSelf};
    std::shared_ptr<SharedNpcList> variable;
};
