#pragma once

#include <array>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/named_enum.h"

class Node;

NAMED_ENUM(NameKind, Prefab, Scene, Sprite, Clip, Sound, Text, Tree);

/// Knows which names of each kind exist. Whoever owns a kind of content installs its test at start-up.
class ContentNames {
public:
    using Test = std::function<bool(std::string_view)>;

    void SetTest(NameKind kind, Test exists);
    /// A kind without a test accepts every name.
    bool Exists(NameKind kind, std::string_view name) const;
    /// The node's text; fails at the node when it is neither empty nor an existing name.
    const std::string& Check(NameKind kind, const Node& node) const;

    /// Every name constant in the program.
    static const std::set<std::pair<NameKind, std::string>>& Declared();
    static void Declare(NameKind kind, std::string_view name);

private:
    std::array<Test, ToInt(NameKind::Tree) + 1> tests;
};

/// A string that names a piece of content. As a constant, `const PrefabName kBubble{"hud/bubble"};`, it is resolved
/// by the content test; as a component's setting it is checked when its file is loaded.
template <NameKind kind>
class ContentName : public std::string {
public:
    ContentName() = default;
    explicit ContentName(const char* constant) : std::string(constant) { ContentNames::Declare(kind, constant); }
    /// A name put together at run time.
    explicit ContentName(std::string name) : std::string(std::move(name)) {}
};

using PrefabName = ContentName<NameKind::Prefab>;
using SceneName = ContentName<NameKind::Scene>;
using SpriteName = ContentName<NameKind::Sprite>;
using ClipName = ContentName<NameKind::Clip>;
using SoundName = ContentName<NameKind::Sound>;
using TextKey = ContentName<NameKind::Text>;
using TreeName = ContentName<NameKind::Tree>;
