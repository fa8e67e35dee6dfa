/*
 * Declares a page whose single item grows and shrinks by two steps that start each other, until a
 * press moves on.
 */
#pragma once

#include "ui/framework/menu_page.h"

/// The report's continue button, whose caption throbs.
class LevelResultPage final : public MenuPage {
public:
    LevelResultPage() : MenuPage("level_result") {}

private:
    void BuildItems() override { BuildContinueItem(); }
    void OnShown() override;

    void BuildContinueItem();
    void PulseUp();
    void PulseDown();
    void PulseTo(float scale, Callback next);
    void OnContinue();
};
