#pragma once

#include <map>

#include "platform/core/named_enum.h"

struct Shader;

NAMED_ENUM(ShaderKind, Plain = 1, Warm = 2, Cold = 3, Invisible = 4);

/// The game's shaders, by kind.
class ShaderCache {
public:
    /// All of them are loaded at the first call.
    static ShaderCache& GetInstance();

    void Load(ShaderKind kind);
    /// Null unless it has been loaded.
    const Shader* Get(ShaderKind kind) const;

private:
    std::map<ShaderKind, const Shader*> shaders;
    bool preloaded = false;
};
