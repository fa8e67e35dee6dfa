#include "npc/tasks/npc_list_task.h"

#include "platform/assets/settings.h"

void NpcListTask::Declare(Settings& settings) {
    settings.Add("list", listName);
}

void NpcListTask::Validate(const Node& where, const VariableTable& variables) const {
    // SetSelfListTask makes the default list when a tree has not declared it (though too late for the tasks that
    // looked for it on waking).
    if (listName != tree_variables::kSelf) RequireVariable<NpcList>(where, variables, listName);
}

void NpcListTask::OnAwake() {
    variable = Owner().GetVariable<NpcList>(listName);
}

void NpcListTask::OnStart() {
    // By index: a step that switches a tree can write to this very list.
    for (std::size_t i = 0; i < Members().size(); ++i) {
        if (const Ref<NpcBrain> member = Members()[i]; IsInLevel(member)) ActOn(*member);
    }
}

const NpcList& NpcListTask::Members() const {
    static const NpcList nobody;
    return variable ? variable->value : nobody;
}
