/*
 * Maps the names written in tree files to the tasks and variables they stand for. The constructor
 * enters the common ones through the same functions that other code can use to add more, and each
 * lookup makes a fresh object for its caller.
 */
#include "platform/behaviour/task_registry.h"

#include "platform/behaviour/composites.h"
#include "platform/core/math.h"
#include "platform/core/type_name.h"

TaskRegistry::TaskRegistry() {
    Add<SequenceTask, SelectorTask, RandomSelectorTask, ParallelTask, RaceTask, OptionalTask, InvertTask, RepeatTask,
        UntilSuccessTask, UntilFailureTask, ChanceTask, AtLeastTask, HoldTask>();
    AddVariableType<int>("Int");
    AddVariableType<float>("Float");
    AddVariableType<std::string>("Text");
    AddVariableType<Vec3>("Vector");
}

void TaskRegistry::Add(const std::type_info& type, Factory factory) {
    constexpr std::string_view kSuffix = "Task";
    std::string name = TypeName(type);
    // SequenceTask is entered as `Sequence`; a name without the ending stays whole.
    if (name.ends_with(kSuffix)) name.resize(name.size() - kSuffix.size());
    factories[name] = factory;
}

std::shared_ptr<Task> TaskRegistry::MakeTask(const Node& name) const {
    const auto found = factories.find(name.Text());
    if (found == factories.end()) name.Fail("unknown task '" + name.Text() + "'");
    return found->second();
}

std::shared_ptr<SharedVariable> TaskRegistry::MakeVariable(const Node& type) const {
    const auto found = variableTypes.find(type.Text());
    if (found == variableTypes.end()) type.Fail("unknown type of variable '" + type.Text() + "'");
    // The table holds one prototype per type, so handing it out uncloned would make variables
    // share a value.
    return found->second->Clone();
}
