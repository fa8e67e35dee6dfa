#pragma once

#include <string>
#include <string_view>

#include "foundation/language.h"
#include "foundation/setting_records.h"

/// The player's options. Setters change them in memory; the Save operations put them in the store.
/// A setter that takes a number as text throws when it is none.
class GameSettings {
public:
    /// Stored in place of a language's name to follow the system's language.
    static constexpr std::string_view kAutomaticLanguage = "automatic";
    static constexpr int kFullVolume = 100;

    static GameSettings& GetInstance();

    /// Only the first call does anything. In the desktop edition it ends by applying the resolution.
    void Load();
    void Save();
    void SaveFromMenu() { Save(); }
    void SaveAndApplyVolume();
    void SaveAndApplyResolution();

    // Percentages. The third volume is that of the cutscenes.
    float GetMusicVolume() const { return static_cast<float>(musicVolume.value); }
    float GetEffectsVolume() const { return static_cast<float>(effectsVolume.value); }
    float GetThirdVolume() const { return static_cast<float>(thirdVolume.value); }
    void SetMusicVolume(std::string_view text) { musicVolume.Parse(text); }
    void SetEffectsVolume(std::string_view text) { effectsVolume.Parse(text); }
    void SetThirdVolume(std::string_view text) { thirdVolume.Parse(text); }

    /// "1280x720"
    const std::string& GetResolutionText() const { return resolutionText; }
    void SetResolutionText(std::string_view text);
    void SetResolutionFromSize(int newWidth, int newHeight);
    void ParseResolution(std::string_view text);
    /// BoolSetting's true or false text.
    std::string GetFullscreenText() const { return std::string(fullscreen.GetText()); }
    bool SetFullscreenText(std::string_view text);
    bool IsFullscreenOnText() const { return fullscreen.value; }
    void ApplyResolution() const;
    /// Records that the window is full screen, unless the player has made a choice since start-up.
    void ApplyFullscreen();
    /// Falls back, once, to the first supported resolution in a window when this one is not supported.
    void EnsureSupportedResolution(int wantedWidth, int wantedHeight);

    /// The name of a Language, with "automatic" resolved.
    std::string GetLanguage() const;
    std::string CurrentLanguage() const { return GetLanguage(); }
    void SetLanguage(std::string_view name) { language.value = name; }
    static std::string DetectSystemLanguage();

    // Options 2 and 4 last for one run only.
    bool GetChatEnabled() const { return chatEnabled.value; }
    bool GetChatOption2() const { return chatOption2; }
    bool GetChatOption3() const { return chatOption3.value; }
    bool GetChatOption4() const { return chatOption4; }
    void SetChatEnabled(bool on) { chatEnabled.Set(on); }
    void SetChatOption2(bool on) { chatOption2 = on; }
    void SetChatOption3(bool on) { chatOption3.Set(on); }
    void SetChatOption4(bool on) { chatOption4 = on; }

    /// The chat password: never log or show it.
    const std::string& GetChatText1() const { return chatPassword.value; }
    void SetChatText1(std::string_view text) { chatPassword.value = text; }
    /// The chat user name.
    const std::string& GetChatText2() const { return chatName.value; }
    void SetChatText2(std::string_view text) { chatName.value = text; }

    /// The chat vote's two durations, in seconds; as text they read "02:05".
    int GetMinutes1() const { return duration1.value; }
    int GetMinutes2() const { return duration2.value; }
    void ParsePairA(std::string_view text);
    void ParsePairB(std::string_view text);
    std::string FormatPairA() const;
    std::string FormatPairB() const;

private:
    IntSetting width{"screen.width"};
    IntSetting height{"screen.height"};
    BoolSetting fullscreen{"screen.fullscreen"};
    IntSetting musicVolume{"volume.music"};
    IntSetting effectsVolume{"volume.effects"};
    IntSetting thirdVolume{"volume.cutscenes"};
    StringSetting language{"language"};
    BoolSetting chatEnabled{"chat.enabled"};
    bool chatOption2 = false;
    BoolSetting chatOption3{"chat.option3"};
    bool chatOption4 = false;
    SecretSetting chatPassword{"chat-password"};
    StringSetting chatName{"chat.name"};
    IntSetting duration1{"chat.duration1"};
    IntSetting duration2{"chat.duration2"};
    std::string resolutionText = "1280x720";
    bool loaded = false;
    bool resolutionChecked = false;
    bool fullscreenChosen = false;
};

/// Whether the rating prompt has been answered.
class RatePromptPrefs {
public:
    static void SetAnswered(bool answered) { kAnswered.Set(answered); }
    static bool IsAnswered() { return kAnswered.Get(); }

private:
    static constexpr StoredFlag kAnswered{"rating.answered", false};
};

/// Options of the touch edition.
class OptionPrefs {
public:
    static void SetTouchItemVisible(bool visible) { kTouchItemVisible.Set(visible); }
    static bool GetTouchItemVisible() { return kTouchItemVisible.Get(); }
    /// Whether a recording includes the microphone.
    static void SetRecordingEnabled(bool enabled) { kRecordingEnabled.Set(enabled); }
    static bool GetRecordingEnabled() { return kRecordingEnabled.Get(); }

private:
    static constexpr StoredFlag kTouchItemVisible{"touch.recordButton", true};
    static constexpr StoredFlag kRecordingEnabled{"recording.microphone", true};
};
