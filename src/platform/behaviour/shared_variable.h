#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

/// A named value that the tasks of one running tree share, and that game code can reach through its Behavior.
class SharedVariable {
public:
    virtual ~SharedVariable() = default;
    virtual std::shared_ptr<SharedVariable> Clone() const = 0;
};

template <class T>
class Shared final : public SharedVariable {
public:
    std::shared_ptr<SharedVariable> Clone() const override { return std::make_shared<Shared>(*this); }

    T value{};
};

using SharedFloat = Shared<float>;
using SharedString = Shared<std::string>;

/// The variables of one tree.
class VariableTable {
public:
    /// Null when there is no such variable, or it holds another type.
    template <class T>
    std::shared_ptr<Shared<T>> Find(std::string_view name) const {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : std::dynamic_pointer_cast<Shared<T>>(found->second);
    }
    void Set(std::string_view name, std::shared_ptr<SharedVariable> variable) {
        variables[std::string(name)] = std::move(variable);
    }
    /// A copy that shares no variable with this one.
    VariableTable Clone() const {
        VariableTable copy = *this;
        for (auto& entry : copy.variables) entry.second = entry.second->Clone();
        return copy;
    }

private:
    std::map<std::string, std::shared_ptr<SharedVariable>, std::less<>> variables;
};
