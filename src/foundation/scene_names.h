#pragma once

#include <string_view>

/// Names of scene objects that several areas of the game look up, and that content must therefore use.
namespace names {

// Every scene.
constexpr std::string_view kSceneRoot = "SceneRoot";
constexpr std::string_view kMainCamera = "MainCamera";
constexpr std::string_view kUiCamera = "UiCamera";

// The menu scene, which also hosts the levels.
constexpr std::string_view kMobileConfig = "MobileConfig";  // Exists in the touch edition only.
constexpr std::string_view kChatClient = "ChatClient";
constexpr std::string_view kLevelRoot = "LevelRoot";

// Children of the level root.
constexpr std::string_view kHudRoot = "Hud";
constexpr std::string_view kLayout = "Layout";

// Children of the layout. All of them are optional: a level leaves out what it has no use for.
constexpr std::string_view kLayoutCollision = "Collision";  // Reset to the origin, like its child kLayoutWalls.
constexpr std::string_view kLayoutWalls = "Walls";
constexpr std::string_view kLayoutFloorLayer = "FloorLayer";  // At world z 95, behind everything that stands.
constexpr std::string_view kLayoutUnderLayer = "UnderLayer";  // Its sorted group goes 0.55 behind its own height.
constexpr std::string_view kLayoutSorted = "Sorted";          // The child of either layer that is sorted by height.
constexpr std::string_view kLayoutProps = "Props";            // Children sorted by height, plus their own local z.
constexpr std::string_view kLayoutRooms = "Rooms";
constexpr std::string_view kLayoutNavigation = "Navigation";  // Carries the walkable grid.
constexpr std::string_view kLayoutItems = "Items";            // A child of kLayoutNavigation.
constexpr std::string_view kLayoutSpawners = "Spawners";
constexpr std::string_view kLayoutCharacters = "Characters";
constexpr std::string_view kLayoutEffects = "Effects";
constexpr std::string_view kLayoutObjects = "Objects";  // Holds a kLayoutSorted and a kLayoutFixedDepth.
constexpr std::string_view kLayoutFixedDepth = "FixedDepth";
constexpr std::string_view kLayoutEvents = "Events";

// Spawners that code runs or changes by name.
constexpr std::string_view kPlayerSpawner = "PlayerSpawner";
constexpr std::string_view kReinforcementSpawner = "Reinforcements";

// A label with a drop shadow is two children of one object, under these names.
constexpr std::string_view kText = "Text";
constexpr std::string_view kShadow = "Shadow";

}  // namespace names

/// Physics layers, and the masks that queries pass.
namespace layers {

/// Drawn by the fixed camera, which does not zoom or shake with the level. Only a tree's root needs it.
constexpr int kUi = 5;
constexpr int kObjects = 8;
constexpr int kCharacters = 9;
constexpr int kLowObstacles = 10;
constexpr int kWalls = 11;
constexpr int kSightBlockers = 12;
constexpr int kTriggers = 14;

constexpr int kObjectsMask = 1 << kObjects;                                // 256
constexpr int kCharactersMask = 1 << kCharacters;                          // 512
constexpr int kObjectsAndWallsMask = kObjectsMask | 1 << kWalls;           // 2304
constexpr int kCharactersAndWallsMask = kCharactersMask | 1 << kWalls;     // 2560
constexpr int kObstaclesMask = 1 << kLowObstacles | 1 << kWalls;           // 3072
constexpr int kSightMask = kCharactersAndWallsMask | 1 << kSightBlockers;  // 6656

}  // namespace layers
