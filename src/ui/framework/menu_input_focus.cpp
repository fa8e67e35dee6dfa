/*
 * Reads keys and pad once per tick and turns them into moves and presses on a single focused page
 * and its open option list. A tick takes at most one move, passes it through a latch, and only
 * then handles the action, confirm and cancel inputs, so a press acts on the item that the move
 * has just lit. WouldPress alone decides which item an input means; hints ask it as well as the
 * presses, so the two agree.
 */
#include "ui/framework/menu_input_focus.h"

#include <utility>

#include "foundation/scheduler.h"
#include "menus/pages/pause_pages.h"
#include "menus/popups/popup_list.h"
#include "platform/core/service.h"
#include "platform/input/input.h"
#include "platform/input/input_state.h"
#include "platform/services/dialogs.h"
#include "session/level_session.h"
#include "ui/framework/key_reader.h"
#include "ui/framework/menu_page.h"

namespace {

// Between the two limits the stick neither moves nor re-arms the latch. Pushed to 0.6, eased to
// 0.4 and pushed again, it gives one move; it must fall below 0.2 on both axes before the next.
constexpr float kStickPush = 0.5F;
constexpr float kStickRest = 0.2F;

bool PadPressed(PadControl control) {
    return Input::ActivePad().WasPressed(control);
}

bool EnterPressed() {
    return Input::GetKeyDown(Key::Return) || PadPressed(PadControl::Action1);
}

bool CancelPressed() {
    return Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Backspace) || PadPressed(PadControl::Action2) ||
           Input::ActivePad().CommandWasPressed();
}

bool PadAtRest() {
    const Vec2 stick = Input::ActivePad().LeftStick();
    return std::abs(stick.x) < kStickRest && std::abs(stick.y) < kStickRest && Input::ActivePad().DPad() == Vec2(0);
}

/// The arrow key, or the D-pad or the stick's dominant axis pushed that way.
bool Pushed(Key arrow, Vec2 way) {
    const Vec2 stick = Input::ActivePad().LeftStick();
    // The way is a unit step along one axis, so these are the stick's parts on that axis and on
    // the other. For a stick at (0.6, 0.7), right has 0.6 along and 0.7 across and fails, while up
    // has 0.7 and 0.6 and holds. An exact diagonal counts as neither.
    const float along = stick.x * way.x + stick.y * way.y;
    const float across = stick.x * way.y + stick.y * way.x;
    const Vec2 dPad = Input::ActivePad().DPad() * way;
    return Input::GetKeyDown(arrow) || (along > kStickPush && along > std::abs(across)) || dPad.x + dPad.y > 0;
}

void PressIfAny(const Ref<MenuItem>& item) {
    if (item) item->Press();
}

}  // namespace

MenuInputFocus& MenuInputFocus::Instance() {
    return Service<MenuInputFocus>();
}

bool MenuInputFocus::IsPadActive() {
    return Input::ActivePad().IsAttached();
}

void MenuInputFocus::Init() {
    Scheduler::AddTick({this, &MenuInputFocus::Update});
    // Without this, the first tick could take the pointer's resting place for a movement and
    // switch to mouse mode.
    lastMousePosition = Input::MousePosition();
}

bool MenuInputFocus::Listens() const {
    return target && !Service<Dialogs>().IsOpen();
}

Ref<MenuItem> MenuInputFocus::WouldPress(MenuPress press) const {
    if (!target) return nullptr;
    switch (press) {
        case MenuPress::Confirm: {
            const Ref<MenuItem> highlighted = target->GetHighlightedItem();
            return highlighted ? highlighted : target->GetDefaultItem();
        }
        case MenuPress::Cancel: return popup ? nullptr : target->GetBackItem();
        case MenuPress::Action: return target->GetActionItem();
    }
    return nullptr;
}

bool MenuInputFocus::ConfirmIsIdle() const {
    if (!Listens()) return false;
    // A page with nothing lit and no default item presses nothing on confirm, as an item with no action does.
    const Ref<MenuItem> item = WouldPress(MenuPress::Confirm);
    // A locked item does not count as idle, although pressing it does nothing.
    return !item || (item->IsAvailable() && !item->Acts());
}

bool MenuInputFocus::CancelResumes() const {
    return !target || !target->GetBackItem();
}

void MenuInputFocus::ClearKeyReader(const KeyReader& reader) {
    // Another reader may have taken over since; its entry must survive the old one letting go.
    if (keyReader != &reader) return;
    keyReader = nullptr;
    keyReaderLife = Lifeline{};
}

void MenuInputFocus::Update() {
    // The skip is spent only when there is a target: asked for without a page, it waits for the
    // first tick that has one.
    if (!target || std::exchange(skipNextFrame, false) || !Listens()) return;
    if (Input::MousePosition() != lastMousePosition) {
        lastMousePosition = Input::MousePosition();
        mouseMode = true;
    }
    RunQueuedMove(ReadNavigation());

    // Each press may move the focus, or clear it.
    if (target && (Input::GetKeyDown(Key::Q) || PadPressed(PadControl::Action4)))
        PressIfAny(WouldPress(MenuPress::Action));
    if (target && (EnterPressed() || Input::GetKeyDown(Key::Space))) Confirm();
    // While a field is typed in, the keys are its own, and a pad's way back leaves the field alone.
    if (CancelPressed() && !Service<InputState>().IsKeyboardCaptured()) Cancel();
}

NavCommand MenuInputFocus::ReadNavigation() {
    // Keyboard moves leave the pad at rest, so each key press counts, while a held stick or D-pad
    // moves once until it is let go.
    if (PadAtRest()) moveLatch = true;
    const bool vertical = !target->IsHorizontal();

    const bool right = Pushed(Key::Right, {1, 0});
    // With a list open, the right and left arrows and the pad step through its options, while D
    // and A still move along the page.
    if (popup && right) return NavCommand::PopupNext;
    const bool down = Pushed(Key::Down, {0, -1}) || Input::GetKeyDown(Key::S);
    if (right || Input::GetKeyDown(Key::D) || (vertical && down)) return NavCommand::PageNext;

    const bool left = Pushed(Key::Left, {-1, 0});
    if (popup && left) return NavCommand::PopupPrevious;
    const bool up = Pushed(Key::Up, {0, 1}) || Input::GetKeyDown(Key::W);
    if (left || Input::GetKeyDown(Key::A) || (vertical && up)) return NavCommand::PagePrevious;

    return EnterPressed() || Input::GetKeyDown(Key::F) ? NavCommand::Confirm : NavCommand::None;
}

void MenuInputFocus::RunQueuedMove(NavCommand command) {
    if (!moveLatch || command == NavCommand::None) return;
    moveLatch = false;
    switch (command) {
        case NavCommand::PageNext: return PageNext();
        case NavCommand::PagePrevious: return PagePrevious();
        case NavCommand::PopupNext: return PopupNext();
        case NavCommand::PopupPrevious: return PopupPrevious();
        case NavCommand::None:
        // Confirm uses up the latch but presses nothing here; Update does the pressing.
        case NavCommand::Confirm: return;
    }
}

void MenuInputFocus::Confirm() {
    PressIfAny(WouldPress(MenuPress::Confirm));
}

// With a back item on the page, an open list takes the first cancel and the back item needs a
// second one. Without a back item, the level resumes and an open list is closed as well.
void MenuInputFocus::Cancel() {
    if (CancelResumes()) {
        LevelSession& session = LevelSession::Instance();
        if (session.paused) session.skipPauseCheck = session.skipPlayerInput = true;
        PauseMainPage::ResumeFromMenu();
    }
    // The list leaves the popup field before it is told to close, so code run by the closing finds
    // no open list here.
    if (const Ref<PopupList> open = std::exchange(popup, nullptr)) {
        open->Close();
        open->NotifyClosed();
    } else {
        PressIfAny(WouldPress(MenuPress::Cancel));
    }
}

void MenuInputFocus::PageNext() {
    if (target) target->SelectNext();
}

void MenuInputFocus::PagePrevious() {
    if (target) target->SelectPrevious();
}

void MenuInputFocus::PopupNext() {
    if (popup) popup->SelectNext();
}

void MenuInputFocus::PopupPrevious() {
    if (popup) popup->SelectPrevious();
}
