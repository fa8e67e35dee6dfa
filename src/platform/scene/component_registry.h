#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/type_name.h"
#include "platform/scene/component.h"

/// The components that content may name, each under its class name. Those that only code adds need no entry.
class ComponentRegistry {
public:
    template <class... Components>
    void Add() {
        (Add(typeid(Components), &MakeComponent<Components>), ...);
    }

    /// Null for an unknown name.
    ComponentFactory Find(std::string_view name) const {
        const auto found = factories.find(name);
        return found == factories.end() ? nullptr : found->second;
    }

private:
    void Add(const std::type_info& type, ComponentFactory factory) { factories[TypeName(type)] = factory; }

    std::map<std::string, ComponentFactory, std::less<>> factories;
};
