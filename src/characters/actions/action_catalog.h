#pragma once

#include <memory>
#include <vector>

#include "characters/actions/action_kind.h"

class ActionEntry;

/// The template of every action that the player can be handed.
class ActionCatalog {
public:
    static ActionCatalog& GetInstance();

    /// At the start of every scene, so that titles are in the language of the moment.
    void Fill();
    /// Null for a kind without a template.
    const ActionEntry* FindById(ActionKind kind) const;

private:
    std::vector<std::shared_ptr<ActionEntry>> templates;
};
