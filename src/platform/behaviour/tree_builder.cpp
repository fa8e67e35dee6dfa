/*
 * Turns a tree's file into original tasks and their variables. BuildFile, BuildStep and BuildTask
 * call one another down the nested steps, and an include enters BuildFile again on the same
 * builder, so all files fill one variable table. Validation comes last because a step may name a
 * variable that a later include declares.
 */
#include "platform/behaviour/tree_builder.h"

#include "platform/assets/resources.h"
#include "platform/assets/settings.h"
#include "platform/behaviour/composites.h"
#include "platform/behaviour/task_registry.h"

constexpr int kMaxIncludeDepth = 16;

TreeDefinition TreeBuilder::Build(const Node& file) {
    TreeBuilder builder;
    std::shared_ptr<Task> root = builder.BuildFile(file);
    for (const auto& [task, where] : builder.built) task->Validate(where, builder.variables);
    return {std::move(root), std::move(builder.variables)};
}

const Node& TreeBuilder::FindFile(std::string_view name) {
    return Resources::GetInstance().LoadYaml("trees/" + std::string(name));
}

std::shared_ptr<Task> TreeBuilder::BuildFile(const Node& file) {
    file.AllowKeys({"variables", "do"});
    for (const NodeEntry& entry : file["variables"].Entries()) {
        variables.Set(entry.key.Text(), Service<TaskRegistry>().MakeVariable(entry.value));
    }
    // Wrapping the list in a Sequence gives each file a single root, so an included file counts as
    // one step of its parent.
    return BuildTask(Node::Scalar("Sequence", file), file.Require("do"));
}

std::shared_ptr<Task> TreeBuilder::BuildStep(const Node& step) {
    if (step.IsScalar()) return BuildTask(step, Node::Map(step));
    if (!step.IsMap() || step.Entries().size() != 1) step.Fail("expected one task, with its settings after a colon");

    const auto& [name, value] = step.Entries().front();
    if (name.Text() != "Include") return BuildTask(name, value ? value : Node::Map(name));

    const Node& file = FindFile(value.Text());
    if (!file) value.Fail("no tree '" + value.Text() + "'");
    // Counts nesting, not files: 16 levels pass and the 17th fails. Lowering it afterwards keeps
    // includes that stand side by side from adding up.
    if (++includeDepth > kMaxIncludeDepth) value.Fail("'" + value.Text() + "' includes itself");
    std::shared_ptr<Task> included = BuildFile(file);
    --includeDepth;
    return included;
}

std::shared_ptr<Task> TreeBuilder::BuildTask(const Node& name, const Node& value) {
    std::shared_ptr<Task> task = Service<TaskRegistry>().MakeTask(name);
    task->OnReset();
    Settings settings;
    task->Declare(settings);
    // Added after the task's own settings, because a bare value goes to the first one.
    settings.Add("comment", task->comment);
    settings.Read(value);

    if (const auto* composite = dynamic_cast<CompositeTask*>(task.get())) {
        for (const Node& step : composite->steps.Items()) task->children.push_back(BuildStep(step));
    }
    built.emplace_back(task.get(), name);
    return task;
}
