/*
 * Two independent repeating timers run from Init on: one starts a crossing, the other scans for
 * victims every second frame, whether the object moves or not.
 */
#include "objects/kinds/periodic_sweepers.h"

#include "objects/base/motion.h"
#include "objects/base/victims.h"
#include "platform/core/random.h"

namespace {

constexpr std::string_view kSignChild = "Sign";

constexpr int kScanFrames = 2;
constexpr float kKillRadius = 10;

}  // namespace

int PeriodicSweeper::Draw(Range range) {
    // Random::Range leaves out its upper end, hence the + 1: {4, 5} asks for Range(4, 6) and
    // yields 4 or 5.
    return range.least == range.most ? range.least : Random::Range(range.least, range.most + 1);
}

void PeriodicSweeper::Init(GameObject& object) {
    UsableObject::Init(object);
    scanLayerMask = layers::kSightMask;
    signChild = FindChild(kSignChild);
    Show(signChild);
    Schedule(Draw(timetable.periodFrames), {this, &PeriodicSweeper::Use}, Repeat::Yes);
    StartKillScan();
    MarkUsedUp();
}

void PeriodicSweeper::StartKillScan() {
    Schedule(kScanFrames, {this, &PeriodicSweeper::KillScan}, Repeat::Yes);
}

void PeriodicSweeper::KillScan() {
    for (const CharacterPtr& character : victims::LivingNear(GetEmitPoint(), kKillRadius)) {
        victims::RunOver(character);
    }
}

void PeriodicSweeper::Use() {
    // Return jumps to this spot, so the previous crossing must be over before the timer fires
    // again.
    startPosition = GetPosition();
    Sweep();
}

void PeriodicSweeper::Sweep() {
    const auto seconds = static_cast<float>(Draw(timetable.seconds));
    Travel(levelObject, {{timetable.distance, 0, 0}, seconds, Ease::Linear})
        .OnComplete({this, &PeriodicSweeper::Return});
}

void PeriodicSweeper::Return() {
    Object().SetPosition(startPosition);
}
