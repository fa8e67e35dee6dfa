/*
 * Swaps the level's layout for the one that a scene code stands for. Build settles the code,
 * retires the old layout, creates the new prefab, starts a clock if the level is timed, and then
 * resets, measures and anchors what it made. The results go into one shared BuiltLayout, which the
 * getters read and the next Build uses to destroy this layout. An Activate message builds again
 * from the code stored there.
 */
#include "session/level_scene.h"

#include "foundation/game_object_util.h"
#include "foundation/scene_names.h"
#include "foundation/screen_anchor.h"
#include "input/touch/mobile_settings.h"
#include "platform/assets/content_name.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/service.h"
#include "platform/core/time.h"
#include "session/level_session.h"
#include "ui/framework/screen_manager.h"
#include "ui/hud/countdown_clock.h"
#include "ui/widgets/sprite_bounds.h"

namespace {

constexpr std::string_view kPrefabFolder = "levels/";
constexpr std::string_view kRetiredLayout = "RetiredLayout";
// Compared with the start of a code's name, so a new draft has to be named this way to stay out of
// the random choice.
constexpr std::string_view kDraftMarker = "Draft";
/// A layout with this in its name first asks a touch player how they want to steer.
constexpr std::string_view kSchemeChoiceMarker = "training";

const TextKey kDefaultHint{"level.hint"};
const TextKey kHoldOutHint{"level.hint.hold_out"};
const TextKey kDeadlineHint{"level.hint.deadline"};
constexpr int kHoldOutMinutes = 3;
constexpr int kDeadlineMinutes = 5;

// What the last Build left behind. The code starts as Random, so an Activate before any Build
// draws a layout; afterwards the drawn code is stored, and Activate brings back the same place.
struct BuiltLayout {
    int size = 0;
    SceneCode code = SceneCode::Random;
    Ref<GameObject> object;
    std::string hintKey = kDefaultHint;
};

// Several codes may share a layout: Baths and Draft4 both give baths. A code without a case here
// gets the canteen, with no error, so a new one needs its own line.
std::string_view LayoutName(SceneCode code) {
    using enum SceneCode;
    switch (code) {
        case TrainingBay: return "training_bay";
        case CanteenReturn: return "canteen_return";
        case CanteenRush: return "canteen_rush";
        case Market:
        case DraftMarket: return "market";
        case Baths:
        case Draft4: return "baths";
        case BathsReturn: return "baths_return";
        case Foundry:
        case Draft2: return "foundry";
        case FoundryReturn: return "foundry_return";
        case Glasshouse:
        case Draft5: return "glasshouse";
        case GlasshouseReturn: return "glasshouse_return";
        case SortingOffice:
        case Draft6: return "sorting_office";
        case SignalBox:
        case Draft8: return "signal_box";
        case Museum:
        case Draft3: return "museum";
        case MuseumReturn:
        case MuseumCopy: return "museum_return";
        case TramDepot:
        case Draft1: return "tram_depot";
        case ColdStore:
        case Draft7: return "cold_store";
        case ColdStoreReturn: return "cold_store_return";
        case Observatory: return "observatory";
        case HeadOffice: return "head_office";
        case HeadOfficeReturn:
        case HeadOfficeCopy: return "head_office_return";
        case DraftTestYard: return "test_yard";
        default: return "canteen";
    }
}

/// Hides and renames a layout that is still in the scene, so that no lookup finds it while it waits to be destroyed.
void RetireOldLayout(const Ref<GameObject>& levelRoot) {
    Ref<GameObject> old = GameObjectUtil::FindChild(levelRoot, names::kLayout);
    // The layout may lie outside the level root, so the whole scene is searched next.
    if (!old) old = GameObject::Find(names::kLayout);
    if (old) {
        old->SetActive(false);
        old->SetName(kRetiredLayout);
        GameObjectUtil::Destroy(old->FindChild(names::kLayoutCollision));
    }
    // This is the layout that the last Build recorded, which need not be the one found by name
    // above.
    GameObjectUtil::Destroy(Service<BuiltLayout>().object);
}

/// Returns the level's hint.
const TextKey& StartClockIfTimed(SceneCode code) {
    const auto unlessOver = [](void (LevelSession::*end)()) {
        // The flags are read when the clock runs out, not when it starts, so a level that was won
        // or lost in the meantime is left alone.
        return [end] {
            LevelSession& session = LevelSession::Instance();
            if (!session.completed && !session.ended) (session.*end)();
        };
    };
    // Here the clock is on the player's side: lasting 3 minutes completes the level. In the rush
    // below, running out of 5 minutes loses it.
    if (code == SceneCode::GlasshouseReturn) {
        CountdownClock::Start(kHoldOutMinutes, 0, unlessOver(&LevelSession::KillAllAndComplete));
        return kHoldOutHint;
    }
    if (code == SceneCode::CanteenRush) {
        CountdownClock::Start(kDeadlineMinutes, 0, unlessOver(&LevelSession::LoseLevel));
        return kDeadlineHint;
    }
    return kDefaultHint;
}

void ResetTransform(const Ref<GameObject>& object) {
    GameObjectUtil::SetPosition(object, Space::Local, {0, 0, 0});
    GameObjectUtil::SetLocalScale(object, {1, 1, 1});
}

}  // namespace

void LevelScene::Build(SceneCode code) {
    BuiltLayout& built = Service<BuiltLayout>();
    // Stored already resolved, so that the prefab, the clock and later readers all go by one draw
    // instead of each meeting Random.
    built.code = PickSceneCode(code);
    const Ref<GameObject> levelRoot = GameObject::Find(names::kLevelRoot);
    // Done before the new layout gets the same name, or the search could find and retire the wrong
    // one.
    RetireOldLayout(levelRoot);

    const std::string prefab = GetLayoutPrefab(built.code);
    const Ref<GameObject> layout = GameObjectUtil::InstantiatePrefab(prefab, levelRoot);
    // By now the old layout has been retired, so there is nothing to fall back on.
    if (!layout) throw std::runtime_error(fmt::format("there is no layout {}", prefab));
    built.hintKey = StartClockIfTimed(built.code);
    // Of the names in LayoutName, only training_bay contains the marker.
    if (MobileSettings::IsMobile() && prefab.find(kSchemeChoiceMarker) != std::string::npos) {
        if (const Ref<MenuDialog> choice = ScreenManager::GetScreen(ScreenType::StartupScheme)) choice->ShowAnimated();
    }

    layout->SetName(names::kLayout);
    ResetTransform(layout);
    // Measured after the reset, so that a scale saved in the prefab does not count, and before the
    // anchor is applied.
    built.size = SpriteBounds::GetHeight(layout);
    const Ref<GameObject> collision = layout->FindChild(names::kLayoutCollision);
    ResetTransform(collision);
    ResetTransform(GameObjectUtil::FindChild(collision, names::kLayoutWalls));
    if (const Ref<ScreenAnchor> anchor = layout->GetComponent<ScreenAnchor>()) {
        anchor->Apply();
    } else {
        // A missing anchor is only logged; the level is still built, with the layout left at the
        // origin.
        Log::Error("The layout {} has no ScreenAnchor", prefab);
    }
    built.object = layout;
    if (MobileSettings::IsMobile()) MobileSettings::BindTouchTree();
}

SceneCode LevelScene::PickSceneCode(SceneCode code) {
    // A code asked for by name is kept even if it is a draft; drafts are left out of the draw
    // alone.
    if (code != SceneCode::Random) return code;
    std::vector<SceneCode> codes = EnumValues<SceneCode>();
    // Codes that share a layout stay separate here, so museum_return, with MuseumReturn and
    // MuseumCopy, has two chances.
    std::erase_if(
        codes, [](SceneCode other) { return other == SceneCode::Random || NameOf(other).starts_with(kDraftMarker); });
    // A generator of its own: the session's seed decides the crowd, not the place.
    return codes[RandomGenerator(Time::WallClockMs()).Range(0, static_cast<int>(codes.size()))];
}

std::string LevelScene::GetLayoutPrefab(SceneCode code) {
    return fmt::format("{}{}", kPrefabFolder, LayoutName(code));
}

int LevelScene::GetLayoutSize() {
    // Zero until a layout has been built.
    return Service<BuiltLayout>().size;
}

SceneCode LevelScene::GetCurrentCode() {
    return Service<BuiltLayout>().code;
}

const std::string& LevelScene::GetHintKey() {
    return Service<BuiltLayout>().hintKey;
}

void LevelScene::OnMessage(std::string_view message) {
    if (message != "Activate") return;
    Log::Info("Building {}", NameOf(GetCurrentCode()));
    // Build gets a copy of the stored code, so it may overwrite the record while it runs.
    Build(GetCurrentCode());
}
