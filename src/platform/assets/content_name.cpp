/*
 * Checks names in content against one test per kind, and collects declared names in a set shared
 * by the whole program.
 */
#include "platform/assets/content_name.h"

#include <fmt/core.h>

#include "platform/assets/node.h"

namespace {

std::set<std::pair<NameKind, std::string>>& DeclaredNames() {
    // Built on the first call, so names can be declared even while other globals are still being
    // initialized.
    static std::set<std::pair<NameKind, std::string>> names;
    return names;
}

}  // namespace

void ContentNames::SetTest(NameKind kind, Test exists) {
    tests[ToInt(kind)] = std::move(exists);
}

bool ContentNames::Exists(NameKind kind, std::string_view name) const {
    const Test& test = tests[ToInt(kind)];
    // A kind without a test accepts every name.
    return !test || test(name);
}

const std::string& ContentNames::Check(NameKind kind, const Node& node) const {
    const std::string& name = node.Text();
    if (!name.empty() && !Exists(kind, name)) node.Fail(fmt::format("unknown {} '{}'", NameOf(kind), name));
    return name;
}

const std::set<std::pair<NameKind, std::string>>& ContentNames::Declared() {
    return DeclaredNames();
}

void ContentNames::Declare(NameKind kind, std::string_view name) {
    if (!name.empty()) DeclaredNames().emplace(kind, name);
}
