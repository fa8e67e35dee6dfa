#pragma once

#include "input/touch/control_scheme.h"
#include "menus/screens/question_over_level.h"
#include "ui/framework/screen_type.h"

/// Asks a new player of the touch edition how they want to steer.
class StartupSchemeScreen final : public QuestionOverLevel {
public:
    static constexpr ScreenType kType = ScreenType::StartupScheme;

    StartupSchemeScreen() : QuestionOverLevel("startup_scheme") {}

private:
    void BuildItems() override;

    void OnFirstScheme() { Choose(ControlScheme::TapToMove); }
    void OnSecondScheme() { Choose(ControlScheme::VirtualStick); }
    void Choose(ControlScheme scheme);
};
