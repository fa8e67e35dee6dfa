#pragma once

#include <string>
#include <string_view>

#include "session/profile/player_profile.h"

namespace nrbf {
class Graph;
struct Node;
struct Object;
}  // namespace nrbf

/// The byte form of a profile, for its file and its cloud copy: one MS-NRBF object graph.
class ProfileCodec {
public:
    static std::string Encode(const PlayerProfile& profile);
    /// Throws nrbf::FormatError when the bytes hold anything but a profile.
    static PlayerProfile Decode(std::string_view bytes);

private:
    static nrbf::Node EncodeRecord(const LevelRecord& record);
    static LevelRecord DecodeRecord(const nrbf::Graph& graph, const nrbf::Object& stored);
};
