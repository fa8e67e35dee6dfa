#include "objects/events/level_event_kinds.h"

#include "objects/events/drive_events.h"

ComponentFactory LevelEventKindOf(LevelEventType type) {
    using enum LevelEventType;
    switch (type) {
        case WardenVan: return &MakeComponent<PanelDriveEvent>;
        case HaulerTruck: return &MakeComponent<AltSoundDriveEvent>;
        case Walker:
        case WalkerAlt: return &MakeComponent<AnimatedDriveEvent>;
        case CleanupTanker: return &MakeComponent<ShutdownDriveEvent>;
        case Tram: return &MakeComponent<MessagingDriveEvent>;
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
        case GliderInFront: return nullptr;  // TODO: TiltPathEvent
        case Hatch:
        case HatchAlt: return nullptr;    // TODO: ClipEvent
        case DropShip: return nullptr;    // TODO: HoverDropEvent
        case Sprayer: return nullptr;     // TODO: HoverEmitterEvent
        case Balloon: return nullptr;     // TODO: HoverEvent
        case SearchShip: return nullptr;  // TODO: HoverLightsEvent
        case Gunship: return nullptr;     // TODO: HoverShooterEvent
    }
    return nullptr;
}
