/*
 * Looks shaders up by kind and keeps those it finds; the first GetInstance call loads the four
 * kinds.
 */
#include "foundation/tools/shader_cache.h"

#include <utility>

#include "platform/core/service.h"
#include "platform/render/material.h"

ShaderCache& ShaderCache::GetInstance() {
    ShaderCache& cache = Service<ShaderCache>();
    // The flag is set before loading, so the preload isn't repeated even when a shader was not
    // found.
    if (!std::exchange(cache.preloaded, true)) {
        for (const ShaderKind kind : {ShaderKind::Plain, ShaderKind::Warm, ShaderKind::Invisible, ShaderKind::Cold}) {
            cache.Load(kind);
        }
    }
    return cache;
}

void ShaderCache::Load(ShaderKind kind) {
    if (shaders.contains(kind)) return;
    // A failed search stores nothing, so Get gives null and a later Load searches again.
    if (const Shader* shader = Shader::Find("Tint/" + NameOf(kind))) shaders.emplace(kind, shader);
}

const Shader* ShaderCache::Get(ShaderKind kind) const {
    const auto found = shaders.find(kind);
    return found == shaders.end() ? nullptr : found->second;
}
