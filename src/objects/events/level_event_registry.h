#pragma once

#include <string_view>
#include <vector>

#include "characters/character_role.h"
#include "objects/events/level_event_info.h"
#include "platform/scene/component.h"

class LevelEventObject;

using LevelEventList = std::vector<Ref<LevelEventObject>>;
/// The roles that an event is to let out. A role listed twice runs its spawners twice.
using EventTags = std::vector<CharacterRole>;

/// Marks the object under which a level's events are kept.
class LevelEventContainer final : public Component {};

/// Makes a level's events (vehicles, mostly), runs their timers, and lets the game start and stop them.
class LevelEventRegistry : public Tracked {
public:
    /// Whether an event that has let its characters out, and waits for them, counts as active.
    enum class Present { Excluded, Included };

    static LevelEventRegistry& GetInstance();

    /// At the start of each level.
    void Init();
    /// Nothing when the level has an event of that type already.
    void Spawn(const LevelEventInfo& info);
    void Tick();

    bool AnyActive(Present present) const;
    /// Whether responders are on their way, about, or leaving.
    bool IsCategory0Busy() const;
    LevelEventList FindByCategoryAndState(int category, LevelEventState state) const;
    const LevelEventList& GetAll() const { return events; }
    Ref<LevelEventObject> FindByType(LevelEventType type) const;

    /// Starts an idle event of the category, if there is one. A filter lets only spawners of that name run.
    Ref<LevelEventObject> StartRandom(int category, const EventTags& tags, std::string_view nameFilter = {});
    static Ref<LevelEventObject> PickRandom(const LevelEventList& candidates, const EventTags& tags,
                                            std::string_view nameFilter = {});

    /// Sends the events of a category away.
    void NotifyCategory(int category);
    /// Sends the event of a type away.
    void TriggerByKey(LevelEventType type);

    void Remove(LevelEventType type);
    void RemoveEvent(const Ref<LevelEventObject>& event);
    void Clear();

private:
    Ref<GameObject> container;
    LevelEventList events;
};
