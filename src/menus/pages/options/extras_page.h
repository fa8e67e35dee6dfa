#pragma once

#include "menus/pages/options/options_sub_page.h"

/// The gallery of intros: one for each level of the story, locked until that level is open.
class ExtrasPage final : public OptionsSubPage {
public:
    ExtrasPage() : OptionsSubPage("extras") {}

private:
    void BuildItems() override;
    void OnShown() override;

    static void PlayIntro(int intro);
    static bool IsEntryUnlocked(int level);
    static void LockEntry(MenuItem& entry);
};
