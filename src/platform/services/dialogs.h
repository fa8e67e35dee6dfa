#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/core/callback.h"

class GameObject;

enum class RatePromptResult { Rated = 2, RemindLater = 3, Declined = 4 };

/// Tells or asks the player something, over whatever is on screen.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual void ShowMessage(std::string_view title, std::string_view message, Callback onClosed = {}) = 0;
    virtual void ShowRatePrompt(std::string_view title, std::string_view message,
                                Delegate<void(RatePromptResult)> onResult) = 0;
    /// While one is open, input is meant for it alone.
    virtual bool IsOpen() const = 0;
};

/// Draws messages in the game's own window, one after another; any key, button or click closes one.
/// There is no store to rate the game in, so the rating prompt declines at once.
class WindowDialogs final : public Dialogs, public Tracked {
public:
    /// The prefab has the texts Title and Message as children.
    explicit WindowDialogs(std::string prefab);

    void ShowMessage(std::string_view title, std::string_view message, Callback onClosed = {}) override;
    void ShowRatePrompt(std::string_view title, std::string_view message,
                        Delegate<void(RatePromptResult)> onResult) override;
    bool IsOpen() const override { return !messages.empty(); }

private:
    struct Message {
        std::string title;
        std::string text;
        Callback onClosed;
    };

    void Update();
    void Open(const Message& message);

    std::string prefab;
    std::deque<Message> messages;
    Ref<GameObject> shown;
};
