/*
 * Maps each event type to a function that makes its component, so that a caller gets the right
 * behaviour without knowing the classes.
 */
#include "objects/events/level_event_kinds.h"

#include "objects/events/drive_events.h"
#include "objects/events/hover_events.h"
#include "objects/events/hover_shooter_event.h"
#include "objects/events/path_events.h"

// Hands back a function's address; no component is made until that function is called.
ComponentFactory LevelEventKindOf(LevelEventType type) {
    using enum LevelEventType;
    // There is no default label, so a compiler can warn when a new enumerator has no case here.
    switch (type) {
        case WardenVan: return &MakeComponent<PanelDriveEvent>;
        case HaulerTruck: return &MakeComponent<AltSoundDriveEvent>;
        case Walker:
        case WalkerAlt: return &MakeComponent<AnimatedDriveEvent>;
        case CleanupTanker: return &MakeComponent<ShutdownDriveEvent>;
        case Tram: return &MakeComponent<MessagingDriveEvent>;
        // All eight cars get the plain drive with its default pace.
        case CarA:
        case CarB:
        case CarC:
        case CarD:
        case CarE:
        case CarF:
        case CarG:
        case CarH: return &MakeComponent<DriveEvent>;
        case Jalopy: return &MakeComponent<JitterDriveEvent>;
        case RoadRoller: return &MakeComponent<DualZoneKillEvent>;
        case Carriage: return &MakeComponent<ConcealingDriveEvent>;
        case Glider:
        case GliderInFront: return &MakeComponent<TiltPathEvent>;
        case Hatch:
        case HatchAlt: return &MakeComponent<ClipEvent>;
        case DropShip: return &MakeComponent<HoverDropEvent>;
        case Sprayer: return &MakeComponent<HoverEmitterEvent>;
        case Balloon: return &MakeComponent<HoverEvent>;
        case SearchShip: return &MakeComponent<HoverLightsEvent>;
        case Gunship: return &MakeComponent<HoverShooterEvent>;
    }
    // Reached for a value without a case, so a caller can get null.
    return nullptr;
}
