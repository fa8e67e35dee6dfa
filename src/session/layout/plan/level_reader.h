#pragma once

#include <map>
#include <optional>

#include "session/layout/plan/level_plan.h"
#include "session/layout/plan/level_source.h"

/// Works a level file out into its plan. Mistakes throw a ContentError with their file and line.
class LevelReader {
public:
    /// Empty when there is no such level.
    static std::optional<LevelPlan> Read(const std::string& name, const ContentFiles& files);

private:
    struct Fittings;

    explicit LevelReader(const LevelSource& source) : source(source) {}

    // The building (level_reader.cpp).
    void ReadMood();
    void ReadRooms();
    void ReadDoors();
    void CoverWalls();
    void ReadPaint();
    void ReadFences();

    // What stands in it (level_reader_contents.cpp).
    void ReadProps();
    void ReadObjects();
    void ReadSigns();
    void ReadLights();
    void ReadSpots();
    void ReadCast();
    void ReadEvents();
    void Fit(const Fittings& fittings, Vec2 at, bool flipped);
    void AddLight(const Node& settings, Vec2 at);
    void AddSpot(const Node& settings, Vec2 at);
    void SettleSpots();
    std::vector<Node> DealBodies(const Node& bodies, int count);

    const LevelSource& source;
    LevelPlan plan;
    /// How many of each list of bodies are in use, by its first name.
    std::map<std::string, std::size_t> bodiesDealt;
};
