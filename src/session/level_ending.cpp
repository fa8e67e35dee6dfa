/*
 * Plays a finale in two stages, driven by a list of timed steps that moves on only while the
 * session is not paused. Run starts a stage, which either puts itself back on that list or swaps
 * the picture, clears its rooms and sets its done flag. After a grace period a repeating step
 * applies the ending stimulus to whoever is in the opened rooms. Both stages share that one step
 * and the room list that it reads.
 */
#include "session/level_ending.h"

#include "characters/character.h"
#include "characters/rooms/level_map.h"
#include "characters/rooms/room_cover.h"
#include "characters/spawners/spawner_registry.h"
#include "foundation/fade_once.h"
#include "foundation/localized_text.h"
#include "npc/stimuli/stimulus_system.h"
#include "objects/events/level_event_registry.h"
#include "objects/kinds/outcome_props.h"
#include "platform/core/service.h"
#include "session/level_session.h"

namespace {

// These must match the names of the children in the scene, as Setup finds them by name.
constexpr std::string_view kUpright = "Upright";
constexpr std::string_view kTipping = "Tipping";
constexpr std::string_view kEmptied = "Emptied";
constexpr std::string_view kBoard = "CrucibleBoard";
constexpr std::string_view kVents = "CrucibleVents";
constexpr std::array<std::string_view, 2> kVentChildren{"Left", "Right"};
constexpr std::string_view kFirefighterSpawner = "Firefighters";
const TextKey kCaption{"finale.recast"};

const RoomList kFirstRooms{RoomId::CruciblePit};
const RoomList kSecondRooms{RoomId::CastingBay, RoomId::FoundryFloor};

constexpr int kStimulusRadius = 10;
constexpr int kVictimScore = 23;
constexpr int kCrossFadeSteps = 80;
constexpr int kFirstRetryTicks = 60;
constexpr int kSecondRetryTicks = 100;
/// The time that those in a room have to get out of it.
constexpr int kGraceTicks = 50;
constexpr int kStimulusTicks = 10;
constexpr int kTicksBetweenStages = 1300;

struct CurrentEnding {
    Ref<LevelEnding> instance;
};

}  // namespace

Ref<LevelEnding> LevelEnding::Instance() {
    return Service<CurrentEnding>().instance;
}

void LevelEnding::SetInstance() {
    // Called from Awake, so the instance can be found before Start has run Setup.
    Service<CurrentEnding>().instance = this;
}

void LevelEnding::Setup() {
    // Inactive children are searched as well, so covers that are switched off get laid too.
    for (const auto& cover : Object().GetComponentsInChildren<RoomCover>(GameObject::Search::IncludeInactive))
        cover->Lay();
    stateObject0 = Object().FindChild(kUpright);
    stateObject1 = Object().FindChild(kTipping);
    stateObject2 = Object().FindChild(kEmptied);
    stateObject0->SetActive(true);
    stateObject1->SetActive(false);
    stateObject2->SetActive(false);
    // Has to be filled before the follow-up is added, which reaches into the optional.
    endingStimulus.emplace(StimulusType::Dispose).Radius = kStimulusRadius;
    AddScoreFollowUp(kVictimScore, LocalizedText::Get(kCaption));
}

void LevelEnding::TickSteps() {
    if (!LevelSession::Instance().paused) steps.Tick();
}

void LevelEnding::AddScoreFollowUp(int amount, const std::string& caption) {
    endingStimulus->Listeners.emplace_back([amount, caption] { LevelSession::AddScoreFromObject(amount, caption); });
}

void LevelEnding::Run(Outcome outcome) {
    switch (outcome) {
        case Outcome::FirstStage: Outcome0(); break;
        case Outcome::SecondStage: Outcome1(); break;
        case Outcome::BothStages: Outcome2(); break;
    }
}

void LevelEnding::Outcome0() {
    // The flag is tested again on each retry, so two calls made during the same event leave two
    // retries waiting, but only one of them plays the stage.
    if (outcome0Done || PutOff(kFirstRetryTicks, {this, &LevelEnding::Outcome0})) return;
    ShowPropB();
    PlayPropsA();
    stateObject2->SetActive(false);
    CrossFade(stateObject1, stateObject0);
    Evacuate(kFirstRooms);
    // The rooms can be listed at once, because the step that reads them starts only after the
    // grace period.
    openedRooms = kFirstRooms;
    AddTimedStep(kGraceTicks, {this, &LevelEnding::StartStimulusSteps}, Repeat::No);
    LevelEventRegistry::GetInstance().Remove(LevelEventType::CleanupTanker);
    SpawnerRegistry::SpawnByName(kFirefighterSpawner);
    outcome0Done = true;
}

void LevelEnding::Outcome1() {
    // The first test comes before the wait, so a call made too early leaves no retry behind.
    if (!outcome0Done || outcome1Done || PutOff(kSecondRetryTicks, {this, &LevelEnding::Outcome1})) return;
    // The first stage hides this only through its fade, which may still be under way.
    stateObject0->SetActive(false);
    CrossFade(stateObject2, stateObject1);
    Evacuate(kSecondRooms);
    // Unlike in the first stage, the rooms join the list late: the repeating stimulus may already
    // be running and would strike there without any grace. It picks them up by itself, so no
    // second one is started.
    AddTimedStep(kGraceTicks, {this, &LevelEnding::OpenRooms64And63}, Repeat::No);
    LevelEventRegistry::GetInstance().Remove(LevelEventType::CleanupTanker);
    outcome1Done = true;
}

void LevelEnding::Outcome2() {
    Outcome0();
    // The 1300 ticks count from this call, not from the moment the first stage gets past its wait.
    AddTimedStep(kTicksBetweenStages, {this, &LevelEnding::Outcome1}, Repeat::No);
}

bool LevelEnding::PutOff(int ticks, Callback stage) {
    // False lets the caller go ahead; true means that it must stop, as its retry is booked. If an
    // event is over after 130 ticks, a first stage tried every 60 gets through at about 180.
    if (!LevelEventRegistry::GetInstance().AnyActive(LevelEventRegistry::Present::Included)) return false;
    AddTimedStep(ticks, std::move(stage), Repeat::No);
    return true;
}

void LevelEnding::CrossFade(const Ref<GameObject>& fadeIn, const Ref<GameObject>& hideAfter) {
    FadeOnce(fadeIn, {.from = 0, .to = 1, .steps = kCrossFadeSteps},
             {hideAfter, [hideAfter] { hideAfter->SetActive(false); }});
    fadeIn->SetActive(true);
}

void LevelEnding::RecoverInRooms(const RoomList& rooms) {
    for (const CharacterPtr& character : LevelMap::GetCharactersInRooms(rooms)) character->Recover();
}

void LevelEnding::Evacuate(const RoomList& rooms) {
    RecoverInRooms(rooms);
    LevelMap::RunRoomCommand(RoomCommandKind::VacateAndExclude, rooms);
}

void LevelEnding::ShowPropB() {
    // Sets the flag and reads its old value in one go, so the board is played at most once, and a
    // missing board is not looked for again.
    if (std::exchange(propBShown, true)) return;
    if (const Ref<GameObject> board = GameObject::Find(kBoard)) board->GetComponent<OutcomePropB>()->Play();
}

void LevelEnding::PlayPropsA() {
    const Ref<GameObject> vents = GameObject::Find(kVents);
    for (const std::string_view name : kVentChildren) vents->FindChild(name)->GetComponent<OutcomePropA>()->Play();
}

void LevelEnding::StartStimulusSteps() {
    // Repeats until the steps are cleared; the first strike comes about 60 ticks after the stage
    // began, 50 of grace and 10 here.
    AddTimedStep(kStimulusTicks, {this, &LevelEnding::ApplyStimulusInRooms}, Repeat::Yes);
}

void LevelEnding::ApplyStimulusInRooms() {
    // The rooms are looked up anew on each run, so anyone who walks in later is struck as well.
    for (const CharacterPtr& character : LevelMap::GetCharactersInRooms(openedRooms)) {
        if (character->state.IsActive()) StimulusSystem::React(character, *endingStimulus);
    }
}

void LevelEnding::OpenRooms64And63() {
    // Added to the list rather than replacing it, so the first stage's rooms stay dangerous.
    openedRooms.insert(openedRooms.end(), kSecondRooms.begin(), kSecondRooms.end());
}
