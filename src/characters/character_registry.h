#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "characters/character_fwd.h"
#include "characters/character_role.h"
#include "characters/condition_code.h"
#include "characters/registry/character_table.h"
#include "foundation/countdown_trigger.h"
#include "platform/behaviour/external_tree.h"
#include "platform/scene/game_object.h"

class LevelItem;
class NpcBrain;
class PlayerController;
enum class Playback;
enum class RoomId;

/// The tests that a radius query applies besides its condition: `{.lineOfSight = true}`.
struct SightTests {
    bool lineOfSight = false;
    /// Someone standing or walking sees only ahead, except at arm's length. Around a point, which has no
    /// front, only those at arm's length pass.
    bool facing = false;
};

/// Which items a character may be given.
struct ItemRules {
    bool allowHeld = false;
    bool allowBlocked = false;
    RoomId room{};        ///< No room means any.
    int maxDistance = 0;  ///< Zero or less means any.
};
enum class ItemPool { All, FreeOnly };

/// When a throttled line or sound is let through.
struct Throttle {
    bool nearPlayerOnly = false;
    int minFrames = 0;
};

/// Makes, finds and counts the level's characters, runs their effects and perception, and keeps the
/// alert bookkeeping. The last counted target's removal wins the level.
class CharacterRegistry : public Tracked {
public:
    using PrefabCache = std::map<std::string, Ref<GameObject>, std::less<>>;

    CharacterRegistry();
    ~CharacterRegistry();
    static CharacterRegistry& GetInstance();

    static void InitLevel();
    /// Null when the prefab is missing.
    static CharacterPtr SpawnCharacter(const Ref<GameObject>& prefab, CharacterRole role, const TreeRef& tree,
                                       const TreeRef& defaultTree, float x, float y);
    void Register(const CharacterPtr& character);
    /// Clears the level away: nobody is counted and no ending is set.
    static void DespawnAll();
    static bool IsClearingLevel();
    static void ClearTriggers();
    /// Loads characters/`name`; a name without a prefab is cached as empty.
    static void PreloadPrefab(std::string_view name);
    static const PrefabCache& GetPrefabCache();
    /// What a witness cries out.
    static const std::string& GetCachedLabel();

    static const CharacterPtr& FindByObject(const GameObject& bodyObject);
    /// The last player spawned, even after its level.
    static const CharacterPtr& GetPlayer();
    static Ref<PlayerController> GetPlayerComponent();
    static void SetPlayer(const CharacterPtr& character);
    /// Hands the player's body to the controls (true) or to its tree (false).
    static void SetPlayerInLevel(bool inLevel);
    static CharacterList GetAllCharacters();
    /// The same characters without a copy, for a walk that spawns and unlinks nobody. Some places are null.
    static const CharacterList& GetCharacterPlaces();
    static int CountCharacters();

    /// The living responders, bearers, visitors or reinforcements; null for any other role.
    static CharacterList* GetRoleList(CharacterRole role);
    static CharacterList GetRoleCharacters();
    static void AddToRoleList(const CharacterPtr& character);
    static void RemoveFromRoleList(const CharacterPtr& character);
    static void AddTicked(const CharacterPtr& character);
    static void RemoveTicked(const CharacterPtr& character);
    static void AddToPerceptionList(const CharacterPtr& character);
    static void RemoveFromPerception(const CharacterPtr& character);

    static int GetTargetsRemaining();
    static void ChangeTargetsRemaining(int delta);
    /// Makes the character the level's alert source.
    void Report(const CharacterPtr& character);
    static void RaiseAlertLevel();
    /// Changes the suspicion meter; false when the character has none to change.
    static bool AddToMeter(const CharacterPtr& character, int amount);

    // Queries (registry/character_queries.cpp).
    static CharacterList GetCharactersInRadius(const CharacterPtr& centre, ConditionCode code, SightTests tests,
                                               int layerMask, float radius);
    /// Never includes the player.
    static CharacterList FindInSphere(ConditionCode code, SightTests tests, Vec3 centre, float radius);
    static CharacterList GetCharactersNearPlayer();
    static bool IsFacing(const CharacterPtr& character, Vec2 point);
    static bool IsInRoom(const CharacterPtr& character, RoomId room);
    static int GetPlayerBodyId();
    /// The first living responder.
    static CharacterPtr FindActiveRole2();
    /// Whether some witness is on its way to raise the alarm.
    static bool AnyWithCondition12();
    static CharacterPtr FindPickupTarget();
    /// Conscious NPCs: all for a limit of 0, none for a negative one.
    static CharacterList FindAliveCharacters(int limit);
    static CharacterList FindByName(std::string_view prefix);

    // Commands (registry/character_commands.cpp).
    static void KillCharacter(const CharacterPtr& character);
    /// Anybody but a responder stops and turns to `other`.
    static void CallBrainUnlessFlagged(const CharacterPtr& character, const CharacterPtr& other);
    static void SetCharacterCollider(const CharacterPtr& character, bool enabled);
    static void HandleAllBodies();
    static void ResetFlaggedStates();
    static void SwitchSpecialTreesTo16();
    /// Takes the character out of the level, with whoever it carries.
    static void UnlinkCharacter(CharacterPtr character);
    static void PlaceNearWaypoints(const Ref<NpcBrain>& brain);
    /// Speech and sounds share one throttle across all characters.
    static void SayThrottled(const CharacterPtr& character, const std::string& text, Throttle throttle);
    static void PlaySoundThrottled(const CharacterPtr& character, std::span<const std::string> soundNames,
                                   Throttle throttle, Playback playback);

    // Item giving (registry/item_giving.cpp).
    static bool GiveItemTo(const CharacterPtr& character, ItemPool pool, std::span<const RoomId> rooms);
    static bool GiveItemFromOtherRoom(const CharacterPtr& character, ItemPool pool);
    static bool GiveRandomFreeItem(const CharacterPtr& character);
    static void GiveRandomItem(const CharacterPtr& character);
    static void GiveItemAt(const CharacterPtr& character, float x, float y);
    static bool ItemAllowed(const Ref<LevelItem>& item, const CharacterPtr& character, const ItemRules& rules);
    static bool TryGiveItem(const CharacterPtr& character, const Ref<GameObject>& object, const ItemRules& rules);
    static bool GiveNamedItem(const CharacterPtr& character, std::string_view namePart, const ItemRules& rules);

private:
    void TickEffects();
    void TickPerception();
    void KeepAllUpright();
    bool PassThrottle(const CharacterPtr& character, Throttle throttle);

    CharacterTable characters;
    Ref<GameObject> characterParent;
    CharacterPtr player;
    Ref<PlayerController> playerControl;
    CharacterList ticked;
    CharacterList perceiving;
    CharacterList responders;
    CharacterList bearers;
    CharacterList visitors;
    CharacterList reinforcements;
    TriggerList triggers;
    int targetsRemaining = 0;
    int lastThrottleFrame = 0;
    bool clearingLevel = false;
    PrefabCache prefabCache;
    std::string alarmText;
};
