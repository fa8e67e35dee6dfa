#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/behaviour/task.h"

/// The tasks and the variable types that a tree may name. Reach it with Service<TaskRegistry>().
class TaskRegistry {
public:
    /// Knows the composites, and the variable types Int, Float, Text and Vector.
    TaskRegistry();

    /// Each goes under its class name, less a closing "Task".
    template <class... Tasks>
    void Add() {
        (Add(typeid(Tasks), &Make<Tasks>), ...);
    }
    template <class T>
    void AddVariableType(std::string name) {
        variableTypes[std::move(name)] = std::make_shared<Shared<T>>();
    }

    // Both fail at the node when the name is unknown.
    std::shared_ptr<Task> MakeTask(const Node& name) const;
    std::shared_ptr<SharedVariable> MakeVariable(const Node& type) const;

private:
    using Factory = std::shared_ptr<Task> (*)();

    template <class T>
    static std::shared_ptr<Task> Make() {
        std::shared_ptr<Task> task = std::make_shared<T>();
        task->copy = [](const Task& original) -> std::shared_ptr<Task> {
            return std::make_shared<T>(static_cast<const T&>(original));
        };
        return task;
    }
    void Add(const std::type_info& type, Factory factory);

    std::map<std::string, Factory, std::less<>> factories;
    std::map<std::string, std::shared_ptr<SharedVariable>, std::less<>> variableTypes;
};
