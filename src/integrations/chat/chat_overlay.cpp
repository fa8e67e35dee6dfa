/*
 * Turns chat messages into a scrolling column of coloured text lines. Messages arrive through the
 * client's chatEvent or from the player's own Submit, and both end in AddLine, which creates the
 * text object and marks the column as changed. LateUpdate then lays out the column once, however
 * many lines came since its last call. It also keeps the window's visibility in step with the
 * client.
 */
#include "integrations/chat/chat_overlay.h"

#include <fmt/core.h>

#include "foundation/game_settings.h"
#include "integrations/chat/chat_client.h"
#include "platform/assets/settings.h"
#include "platform/core/random.h"
#include "platform/core/unicode.h"
#include "platform/render/text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text_input.h"

namespace {

constexpr float kFontSize = 8;
constexpr float kMinLineHeight = 20;
constexpr float kScrollSpeed = 1000;
/// No server that keeps to the protocol sends more. A line from one that does not is cut, so that a hundred of them
/// cannot cost the drawing a hundred times a protocol line's worth of letters in every frame.
constexpr std::size_t kMaxShownCharacters = 512;

std::string Shown(std::string_view text) {
    return std::string(unicode::Prefix(text, kMaxShownCharacters));
}

}  // namespace

void ChatOverlay::Declare(Settings& settings) {
    settings.Require("window", window);
    settings.Require("topPlace", topPlace);
    settings.Require("bottomPlace", bottomPlace);
    settings.Require("inputField", inputField);
    settings.Require("scrollView", scrollView);
    settings.Add("maxLines", maxLines);
    settings.Add("lineWidth", lineWidth);
}

void ChatOverlay::Bind() {
    client = Object().GetComponent<ChatClient>();
    client->chatEvent.Add({this, &ChatOverlay::AddLine});
    inputField->onSubmit.Add({this, &ChatOverlay::Submit});
}

void ChatOverlay::LateUpdate() {
    if (window->ActiveSelf() != client->IsChatEnabled()) {
        window->SetActive(client->IsChatEnabled());
        // The place is chosen only when visibility changes. With the option set the vote panel
        // docks at the top, so the chat goes to the bottom.
        window->SetLocalPosition(GameSettings::GetInstance().GetChatOption4() ? bottomPlace : topPlace);
    }
    if (std::exchange(linesChanged, false)) StackLines();
}

void ChatOverlay::AddLine(std::string_view user, std::string_view message) {
    // With maxLines at 100, the 102nd line pushes out the first.
    if (std::ssize(lines) > maxLines) {
        lines.front().object->Destroy();
        lines.pop_front();
    }
    const Ref<GameObject> object = GameObject::Create("Line", scrollView->Content());
    const Ref<Text> label = object->AddComponent<Text>();
    label->SetFontSize(kFontSize);
    label->SetAnchor(Anchor::TopLeft);
    label->SetWrapWidth(lineWidth);
    label->SetText(Shown(fmt::format("<{}> {}", user, message)));
    label->SetColor(NameColour(user));
    // Measured last, because font size, wrap width and text decide the height.
    lines.push_back({object, std::max(kMinLineHeight, label->LocalBounds().height)});
    linesChanged = true;
    scrollView->SetVelocity(kScrollSpeed);
}

void ChatOverlay::StackLines() {
    float height = 0;
    for (const Line& line : lines) {
        // Heights of 20, 35 and 20 put the lines at 0, -20 and -55, with a content height of 75.
        line.object->SetLocalPosition({0, -height, 0});
        height += line.height;
    }
    scrollView->SetContentHeight(height);
}

Color ChatOverlay::NameColour(std::string_view name) {
    // The seed is length plus first and last code point: "abc" gives 3 + 97 + 99 = 199, and so
    // does "axc", which therefore shares its colour. An empty name has no first letter and takes
    // 0.
    const std::u32string letters = unicode::Decode(name);
    // A generator of its own: strangers must not choose the game's random numbers.
    RandomGenerator generator(letters.empty() ? 0 : std::ssize(letters) + letters.front() + letters.back());
    return {generator.Range(0.25F, 0.55F), generator.Range(0.2F, 0.55F), generator.Range(0.25F, 0.55F), 1};
}

void ChatOverlay::Submit() {
    if (inputField->GetText().empty()) return;
    client->SendMessage(inputField->GetText());
    // Shown here because an IRC server does not send a client its own messages back.
    AddLine(client->GetNickname(), inputField->GetText());
    inputField->SetText({});
}
