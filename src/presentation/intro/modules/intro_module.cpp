/*
 * Cuts lists of names into parts and runs the fades that the intro modules share, tying what
 * follows a fade to the faded object.
 */
#include "presentation/intro/modules/intro_module.h"

#include "foundation/fade_once.h"
#include "platform/scene/game_object.h"

namespace intro_module {

namespace {

/// A fade outlasts its scene, but must not raise a flag of the next intro.
Callback WhileItLasts(const Ref<GameObject>& object, Callback action) {
    return {object, [action = std::move(action)] { action(); }};
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separators, Empty empty) {
    std::vector<std::string> parts;
    // Going on while start equals the size lets Keep see the empty part after a final separator:
    // "a," gives "a" and an empty part, where Drop gives just "a".
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start || empty == Empty::Keep) parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

void FadeIn(const Ref<GameObject>& object, Fade fade, Callback then) {
    if (!object) return;
    FadeOnce(object, {.from = 0, .to = 1, .steps = fade.length, .hold = fade.delay},
             WhileItLasts(object, std::move(then)));
    object->SetActive(true);
}

void FadeOut(const Ref<GameObject>& object, Fade fade, Callback then) {
    if (!object) return;
    FadeOutAndHide(object, {.steps = fade.length, .hold = fade.delay}, WhileItLasts(object, std::move(then)));
    object->SetActive(true);
}

void FadeInThenOut(const Ref<GameObject>& object, Fade in, Fade out, Callback then) {
    // Copies the object and the follow-up into the callback, because the second fade begins after
    // this call has returned.
    FadeIn(object, in, [object, out, then = std::move(then)] { FadeOut(object, out, then); });
}

}  // namespace intro_module
