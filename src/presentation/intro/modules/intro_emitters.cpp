/*
 * Keeps a table of the sprite emitters directly under one root, filled by Init and emptied by
 * Reset, and applies an action to those a caller names. The work is finished within Play itself,
 * so the flag is already up when a valid action on a known name returns. IntroTweens reads the
 * same table to find things to move.
 */
#include "presentation/intro/modules/intro_emitters.h"

#include <fmt/core.h>

#include "foundation/effects/sprite_emitter.h"
#include "foundation/game_object_util.h"
#include "platform/core/service.h"
#include "presentation/intro/intro_names.h"

using namespace intro_module;

void IntroEmitters::Init(const Ref<GameObject>& introRoot) {
    IntroEmitters& self = Service<IntroEmitters>();
    self.emittersRoot = introRoot->FindChild(intro_names::kEmitters);
    Table<SpriteEmitter>& emitters = self.emitters;
    emitters.clear();
    for (const Ref<GameObject>& child : GameObjectUtil::GetChildren(self.emittersRoot)) {
        const Ref<SpriteEmitter> emitter = child->GetComponent<SpriteEmitter>();
        // Of two children with the same name only the first is entered; the second keeps its
        // state, as does a child without an emitter.
        if (!emitter || !emitters.emplace(child->Name(), emitter).second) continue;
        child->SetActive(false);
        emitter->RestartTree();
    }
}

void IntroEmitters::Reset() {
    IntroEmitters& self = Service<IntroEmitters>();
    self.done = false;
    self.emittersRoot = nullptr;
    for (const auto& [name, emitter] : std::exchange(self.emitters, {})) {
        if (emitter) emitter->ResetTree();
    }
}

void IntroEmitters::Play(std::string_view names, IntroEmitterAction action) {
    using enum IntroEmitterAction;
    IntroEmitters& self = Service<IntroEmitters>();
    ForEachNamed(
        self.emitters, Split(names, kSeparators), "emitter", self.done,
        [action](const Ref<SpriteEmitter>& emitter) {
            if (action < Start || action > HideAndStop) return;
            // Stop leaves the object visible or hidden as it was. Show and Hide change only that
            // and do not touch the emission, while Start switches the object on before restarting
            // it.
            if (action != Stop) emitter->Object().SetActive(action == Start || action == Show);
            if (action == Start) emitter->RestartTree();
            if (action == Stop || action == HideAndStop) emitter->ResetTree();
            MarkDone();
        },
        fmt::format(" to act on with {}", ToInt(action)));
}

bool IntroEmitters::IsDone() {
    return Service<IntroEmitters>().done;
}

const Table<SpriteEmitter>& IntroEmitters::GetEmitters() {
    return Service<IntroEmitters>().emitters;
}

void IntroEmitters::MarkDone() {
    Service<IntroEmitters>().done = true;
}
