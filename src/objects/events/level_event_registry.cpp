/*
 * Keeps the level's list of events and is the way the game reaches them. Spawn builds a prefab,
 * attaches the component that the type calls for and lists it; Tick then advances its timers while
 * the game is not paused. The queries filter the list by type, category or state and skip null
 * entries, and StartRandom feeds such a result to PickRandom to start one idle event. Sending
 * events away only calls Leave, so the event itself decides whether it is ready to go.
 */
#include "objects/events/level_event_registry.h"

#include "foundation/scene_names.h"
#include "foundation/scheduler.h"
#include "objects/base/level_parts.h"
#include "objects/events/level_event_kinds.h"
#include "objects/events/level_event_object.h"
#include "platform/core/random.h"
#include "platform/core/service.h"
#include "session/level_session.h"

namespace {

constexpr std::string_view kPrefabFolder = "events/";
// A gunship that is drawn stands only when a second draw out of 100 is no higher than this.
constexpr int kGunshipKeepDraw = 30;
constexpr int kPercent = 100;

// Returns a list of its own, so a caller can act on the events found even if the registry's list
// changes meanwhile.
template <class Test>
LevelEventList Where(const LevelEventList& events, Test test) {
    LevelEventList found;
    for (const Ref<LevelEventObject>& event : events) {
        if (event && test(*event)) found.push_back(event);
    }
    return found;
}

template <class Test>
bool Any(const LevelEventList& events, Test test) {
    return std::ranges::any_of(events, [&](const Ref<LevelEventObject>& event) { return event && test(*event); });
}

}  // namespace

LevelEventRegistry& LevelEventRegistry::GetInstance() {
    return Service<LevelEventRegistry>();
}

void LevelEventRegistry::Init() {
    container = level_parts::InLayout(names::kLayoutEvents);
    if (container) container->AddComponent<LevelEventContainer>();
    Scheduler::AddSecondaryTick({this, &LevelEventRegistry::Tick});
}

void LevelEventRegistry::Spawn(const LevelEventInfo& info) {
    if (!container) Init();
    if (FindByType(info.type)) return;
    const Ref<GameObject> root = level_parts::Instantiate(kPrefabFolder, info.name);
    const ComponentFactory makeKind = LevelEventKindOf(info.type);
    if (!root || !makeKind) return;

    const Ref<LevelEventObject> event = Ref<Component>(root->AddComponent(makeKind)).As<LevelEventObject>();
    // Init reads the depth and the routes from info, so this has to be in place first.
    event->info = info;
    root->SetParent(container);
    root->SetLocalScale(Vec3(1));
    root->SetLocalRotation(root->LocalRotation() * FromEuler(Vec3(0, 0, info.rotation)));
    event->Init(*root);
    // Listed only after Init, so the Reset inside Init does not meet this event when it asks the
    // registry for active ones.
    events.push_back(event);
    // Comes after Init, which sets the depth itself and would overwrite an earlier shift.
    if (info.type == LevelEventType::GliderInFront) root->SetPosition(root->Position() - Vec3(0, 0, 1));
}

void LevelEventRegistry::Tick() {
    if (LevelSession::Instance().paused) return;
    // By index, since a timer may add or remove events.
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (const Ref<LevelEventObject> event = events[i]) event->TickTimers();
    }
}

// A Leaving event does not count, whichever value is passed.
bool LevelEventRegistry::AnyActive(Present present) const {
    return Any(events, [present](const LevelEventObject& event) {
        const LevelEventState state = event.GetState();
        return state == LevelEventState::Arriving || state == LevelEventState::Arrived ||
               (state == LevelEventState::Present && present == Present::Included);
    });
}

bool LevelEventRegistry::IsCategory0Busy() const {
    return Any(events, [](const LevelEventObject& event) {
        // The state has to be checked along with the tags, because an event keeps the tags of its
        // last run while it is idle. Leaving counts as busy here, unlike in AnyActive.
        return event.HasCategory(event_categories::kAlarm) && event.GetState() != LevelEventState::Idle &&
               std::ranges::count(event.GetTags(), CharacterRole::Responder) > 0;
    });
}

LevelEventList LevelEventRegistry::FindByCategoryAndState(int category, LevelEventState state) const {
    return Where(events, [&](const LevelEventObject& event) {
        return event.HasCategory(category) && event.GetState() == state;
    });
}

Ref<LevelEventObject> LevelEventRegistry::FindByType(LevelEventType type) const {
    const LevelEventList found =
        Where(events, [type](const LevelEventObject& event) { return event.info.type == type; });
    return found.empty() ? nullptr : found.front();
}

Ref<LevelEventObject> LevelEventRegistry::StartRandom(int category, const EventTags& tags,
                                                      std::string_view nameFilter) {
    return PickRandom(FindByCategoryAndState(category, LevelEventState::Idle), tags, nameFilter);
}

// Expects idle candidates: the filter and the tags are written before Begin, which may then
// refuse, and the chosen event is returned either way.
Ref<LevelEventObject> LevelEventRegistry::PickRandom(const LevelEventList& candidates, const EventTags& tags,
                                                     std::string_view nameFilter) {
    if (candidates.empty()) return nullptr;
    Ref<LevelEventObject> chosen = Random::Pick(candidates);
    if (!chosen) return nullptr;
    // The draw runs from 0 to 99, so a gunship stands on 0 to 30, 31 times in 100. Among four
    // candidates with one gunship it is thus started about 8 times in 100. If there are only
    // gunships, the first choice stands.
    if (chosen->info.type == LevelEventType::Gunship && Random::Range(0, kPercent) > kGunshipKeepDraw) {
        const LevelEventList others =
            Where(candidates, [](const LevelEventObject& event) { return event.info.type != LevelEventType::Gunship; });
        if (!others.empty()) chosen = Random::Pick(others);
    }
    // Filter and tags have to be set before Begin, which can let the characters out within the
    // same call when a kind has no arrival clip to play.
    chosen->SetNameFilter(nameFilter);
    chosen->SetTags(tags);
    chosen->Begin();
    return chosen;
}

void LevelEventRegistry::NotifyCategory(int category) {
    const auto inCategory = [category](const LevelEventObject& event) { return event.HasCategory(category); };
    // Events that have not arrived ignore the call and carry on with their run.
    for (const Ref<LevelEventObject>& event : Where(events, inCategory)) event->Leave();
}

void LevelEventRegistry::TriggerByKey(LevelEventType type) {
    if (const Ref<LevelEventObject> event = FindByType(type)) event->Leave();
}

void LevelEventRegistry::Remove(LevelEventType type) {
    const Ref<LevelEventObject> event = FindByType(type);
    if (!event) return;
    // The event is looked up before this and erased by reference after it, since Dispose wipes the
    // type it was found by.
    event->Dispose();
    std::erase(events, event);
}

void LevelEventRegistry::RemoveEvent(const Ref<LevelEventObject>& event) {
    if (event) Remove(event->info.type);
}

void LevelEventRegistry::Clear() {
    // The list is emptied before the first Dispose, so a query made during the disposal finds no
    // events.
    for (const Ref<LevelEventObject>& event : std::exchange(events, {})) {
        if (event) event->Dispose();
    }
}
