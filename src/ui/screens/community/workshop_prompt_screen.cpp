/*
 * Fills, shows and empties the part that the two-button prompts share. Bind has to come first,
 * because Present writes to the title, preview and page that it sets up. Present changes the title
 * at once and leaves the picture to the queue, which shows the screen before the picture has
 * settled. Clear stops that queue and empties everything again.
 */
#include "ui/screens/community/workshop_prompt_screen.h"

#include "menus/pages/community/workshop_pages.h"
#include "platform/core/unicode.h"
#include "platform/scene/game_object.h"
#include "platform/widgets/button.h"
#include "ui/framework/menu_input_focus.h"

namespace {

constexpr int kPreviewSortingOrder = 9;
constexpr std::string_view kFirstButton = "Panel/First";
constexpr std::string_view kSecondButton = "Panel/Second";

}  // namespace

void WorkshopPromptScreen::Bind(WorkshopPromptPage& promptPage, const Callback& first, const Callback& second) {
    title = NguiTextLabel(Part("Panel/Name"));
    preview = PreviewPicture(Part("Panel/Preview/Holder"), kPreviewSortingOrder);
    // The buttons and the page get the same two callbacks, so a click and the matching key do the
    // same.
    Part(kFirstButton)->GetComponent<Button>()->onClick.Add(first);
    Part(kSecondButton)->GetComponent<Button>()->onClick.Add(second);
    page = promptPage;
    page->Build(0);
    page->SetActions(first, second);
}

void WorkshopPromptScreen::Present(WorkshopItemPtr shown) {
    item = std::move(shown);
    title.SetText(item ? unicode::ToUpper(item->title) : "");
    // The step reads the item when it runs, not when it is queued, so the item is stored first.
    queue.Enqueue({this, [this] { preview.Create(item ? item->previewAddress : ""); }});
    queue.Enqueue({this, &MenuScreen::ShowNow});
    queue.EnqueueUntil({this, [this] { return preview.IsSettled(); }});
    queue.Enqueue({this, [this] { preview.SetUp(); }});
    UpdatePadPrompts();
    page->ShowAnimated();
}

void WorkshopPromptScreen::UpdatePadPrompts() {
    const bool pad = MenuInputFocus::IsPadActive();
    for (const std::string_view button : {kFirstButton, kSecondButton}) {
        // With hidden key prompts and no pad in use, a button shows neither prompt.
        Part(button)->FindChild("KeyPrompt")->SetActive(!pad && keyPrompts == KeyPrompts::Shown);
        Part(button)->FindChild("PadPrompt")->SetActive(pad);
    }
}

void WorkshopPromptScreen::Dismiss() {
    HideNow();
}

void WorkshopPromptScreen::Close() {
    MenuInputFocus::Instance().SetTarget(nullptr);
    page->HideAnimated();
    Clear();
}

void WorkshopPromptScreen::Clear() {
    // What is still queued would bring the screen back.
    queue.StopAndClear();
    item = nullptr;
    preview.Destroy();
    title.SetText({});
    Dismiss();
}
