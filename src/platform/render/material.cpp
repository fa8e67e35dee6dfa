/*
 * Finds shaders in a fixed table and materials in a shared map that makes them on first use, so
 * that settings can name either.
 */
#include "platform/render/material.h"

#include <map>
#include <string>

#include "platform/assets/node.h"
#include "platform/core/service.h"

namespace {

constexpr Shader kShaders[] = {
    {"Tint/Plain", {}},
    {"Tint/Warm", {1, 0.9F, 0.75F}},
    {"Tint/Cold", {0.75F, 0.88F, 1}},
    {"Tint/Invisible", {1, 1, 1, 0}},
};

struct Materials {
    std::map<std::string, Material> byName;
};

}  // namespace

const Shader* Shader::Find(std::string_view name) {
    for (const Shader& shader : kShaders) {
        if (shader.name == name) return &shader;
    }
    return nullptr;
}

Material& Material::Named(std::string_view name) {
    // An existing entry is left as it is. Map entries do not move as others are added, so the
    // reference and the view of the key stay good.
    auto& [key, material] = *Service<Materials>().byName.try_emplace(std::string(name)).first;
    material.name = key;
    return material;
}

void ReadSetting(const Node& node, const Shader*& value) {
    value = Shader::Find(node.Text());
    if (!value) node.Fail("unknown shader '" + node.Text() + "'");
}

void ReadSetting(const Node& node, Material*& value) {
    value = &Material::Named(node.Text());
}
