/*
 * Adds the component types of the foundation folder that scenes of different areas can share, and
 * installs the test for text names. RegisterGame calls it right after RegisterPlatform, ahead of
 * the other areas. The builders, presets and debug helpers of the same folder are added by
 * RegisterUtilities.
 */
#include "app/registration/registration.h"
#include "foundation/effects/mesh_helper.h"
#include "foundation/effects/sprite_emitter.h"
#include "foundation/effects/timed_effect.h"
#include "foundation/localized_text.h"
#include "foundation/prompt_widget.h"
#include "foundation/scenery/ambient_animator.h"
#include "foundation/scenery/depth_anchor.h"
#include "foundation/scenery/motion_path.h"
#include "foundation/scenery/random_players.h"
#include "foundation/scenery/staggered_reveal.h"
#include "foundation/screen_anchor.h"
#include "foundation/screen_size_layout.h"
#include "foundation/settings_store.h"
#include "foundation/tools/item_navigator.h"
#include "foundation/tools/sprite_anchor_tool.h"
#include "platform/core/service.h"
#include "platform/scene/component_registry.h"

void RegisterFoundation(ComponentRegistry& components) {
    components.Add<ScreenAnchor, ScreenSizeLayout, SettingsStore, PromptWidget>();
    components.Add<SpriteEmitter, MeshHelper, TimedEffect>();
    components.Add<MotionPath, PathLoopTween, SlowPathRevealItem, FastPathRevealItem>();
    components.Add<DepthAnchor, DepthGroup, AmbientAnimator, RandomClipPlayer, RandomParticlePlayer>();
    components.Add<ItemNavigator, NavigationItem, TransformFollower, SpriteAnchorTool>();

    // The kind keeps this test apart from the one that RegisterAudio sets for sounds.
    Service<ContentNames>().SetTest(NameKind::Text, &LocalizedTextStore::IsKnownKey);
}
