#pragma once

#include "input/prompts/control_scheme_manager.h"
#include "ui/framework/menu_page.h"

/// A question that lies over a level being started and must be answered before play: it answers to touch, and a
/// player who holds a pad walks its answers with it and picks one. Its answers stand side by side.
class QuestionOverLevel : public MenuPage {
public:
    using MenuPage::MenuPage;

protected:
    void OnShown() override;
    void OnHidden() override;

private:
    /// Its hints name the device in use, and while a pad is in use an answer is always lit, so that the pad's
    /// confirm button picks something.
    void FollowThePad();

    /// The page that had the keys and the pad before the question took them, given back once it is answered.
    Ref<MenuPage> before;
    /// The device whose buttons the hints name.
    InputScheme footerScheme = InputScheme::Keyboard;
};
