/*
 * Wraps a FadeGroup for a single use: its own queue keeps it alive while the fade runs, and the
 * finishing callback releases it.
 */
#include "foundation/fade_once.h"

#include "foundation/fade_group.h"
#include "foundation/game_object_util.h"

void FadeOnce(const Ref<GameObject>& object, const FadeRange& range, Callback then) {
    const FadeGroupPtr fade = FadeGroup::Create(object);
    fade->SetAlpha(range.from);
    fade->onFadeDone = {fade.get(), [group = fade.get(), then = std::move(then)] {
                            group->Release();
                            then();
                        }};
    // With `from` equal to `to` no fade starts, so `then` does not run.
    fade->FadeTo(range.steps, range.hold, range.to);
}

void FadeOutAndHide(const Ref<GameObject>& object, const FadeRange& range, Callback then) {
    FadeOnce(object, range, [object, then = std::move(then)] {
        GameObjectUtil::SetActive(object, false);
        then();
    });
}
