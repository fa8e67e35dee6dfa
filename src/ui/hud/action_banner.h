#pragma once

#include <string>

#include "characters/actions/action_kind.h"
#include "foundation/action_queue.h"
#include "platform/core/ref.h"

class GameObject;

/// Announces an action that the player has gained: types its name, drops its icon in, and fades.
class ActionBanner : public Tracked {
public:
    void Init(const Ref<GameObject>& hudRoot);
    void ShowAction(ActionKind kind);
    void SetText(std::string_view text);
    void Release();

private:
    void Type();
    void DropIcon();
    void Bounce();
    void FadeOut();
    void Finish();

    Ref<GameObject> root;
    Ref<GameObject> iconHolder;
    std::string name;
    ActionQueue queue;
};
