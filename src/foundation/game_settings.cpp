/*
 * Keeps the player's settings in one shared object. Load fills them once, with fallbacks, and Save
 * writes them back; most setters change only the values in memory, and separate Apply methods pass
 * them on to the display or the sound. Resolutions and durations are also exchanged as texts,
 * which are parsed into numbers here and formatted back.
 */
#include "foundation/game_settings.h"

#include <fmt/core.h>

#include "audio/audio_manager.h"
#include "foundation/launch_options.h"
#include "foundation/util/text_util.h"
#include "platform/core/service.h"
#include "platform/render/display.h"
#include "platform/services/system_locale.h"

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kDefaultDuration = 60;
/// The languages after this one are only ever chosen by the player.
constexpr Language kLastAutomaticLanguage = Language::Russian;

// Parts after the second are ignored; a text without the separator throws.
std::pair<int, int> ParseTwoNumbers(std::string_view text, std::string_view separator) {
    const std::vector<std::string> parts = TextListParser::Split(text, separator);
    if (parts.size() < 2) throw std::invalid_argument(fmt::format("'{}' lacks a '{}'", text, separator));
    return {TextUtil::ParseInt(parts[0]), TextUtil::ParseInt(parts[1])};
}

int ParseClock(std::string_view text) {
    const auto [minutes, seconds] = ParseTwoNumbers(text, ":");
    // Seconds are not limited to 59: "1:90" gives 150, which FormatClock writes as "02:30".
    return minutes * kSecondsPerMinute + seconds;
}

/// Leads the minutes always and the seconds below ten, so 125 s reads "02:05" and 600 s "010:00".
constexpr std::string_view kClockLead = "0";
constexpr int kSecondsWithoutLead = 10;

std::string FormatClock(int seconds) {
    const int remainder = seconds % kSecondsPerMinute;
    return fmt::format("{}{}:{}{}", kClockLead, seconds / kSecondsPerMinute,
                       remainder < kSecondsWithoutLead ? kClockLead : "", remainder);
}

}  // namespace

GameSettings& GameSettings::GetInstance() {
    return Service<GameSettings>();
}

void GameSettings::Load() {
    // Later calls return here, so they cannot overwrite values changed since the first.
    if (loaded) return;
    const Resolution desktop = Display::GetInstance().desktop;
    width.Load(desktop.width);
    height.Load(desktop.height);
    fullscreen.Load(false);
    SetResolutionFromSize(width.value, height.value);
    for (IntSetting* volume : {&musicVolume, &effectsVolume, &thirdVolume}) volume->Load(kFullVolume);
    language.Load(kAutomaticLanguage);
    chatEnabled.Load(false);
    chatPassword.Load();
    chatName.Load("");
    chatOption3.Load(false);
    duration1.Load(kDefaultDuration);
    duration2.Load(kDefaultDuration);
    // Save leaves this one out, so each first Load sets it to true.
    chatOption4 = true;
    loaded = true;
    Save();
    if (Service<LaunchOptions>().edition == Edition::Desktop) ApplyResolution();
}

void GameSettings::Save() {
    width.Save();
    height.Save();
    fullscreen.Save();
    for (const IntSetting* volume : {&musicVolume, &effectsVolume, &thirdVolume}) volume->Save();
    language.Save();
    chatEnabled.Save();
    chatPassword.Save();
    chatName.Save();
    chatOption3.Save();
    duration1.Save();
    duration2.Save();
}

void GameSettings::SaveAndApplyVolume() {
    Save();
    AudioManager::Instance().ApplyVolumes();
}

void GameSettings::SaveAndApplyResolution() {
    Save();
    ApplyResolution();
}

void GameSettings::SetResolutionText(std::string_view text) {
    // Kept before parsing, so it stays even if ParseResolution throws.
    resolutionText = text;
    ParseResolution(text);
}

// Changes the text only; `width` and `height` keep their values.
void GameSettings::SetResolutionFromSize(int newWidth, int newHeight) {
    resolutionText = fmt::format("{}x{}", newWidth, newHeight);
}

// "1920x1080" sets 1920 and 1080, in memory only: SaveAndApplyResolution stores and shows them.
void GameSettings::ParseResolution(std::string_view text) {
    // Each part in turn: a text with no second part has already set the width when it is refused.
    const std::vector<std::string> parts = TextListParser::Split(text, "x");
    width.value = TextUtil::ParseInt(parts.at(0));
    if (parts.size() < 2) throw std::invalid_argument(fmt::format("'{}' lacks an 'x'", text));
    height.value = TextUtil::ParseInt(parts[1]);
}

bool GameSettings::SetFullscreenText(std::string_view text) {
    if (!fullscreen.Parse(text)) return false;
    // Set only for a text that could be parsed; from then on ApplyFullscreen leaves the setting
    // alone.
    fullscreenChosen = true;
    return true;
}

void GameSettings::ApplyResolution() const {
    Display::GetInstance().SetResolution({width.value, height.value}, fullscreen.value);
}

// Works from the display to the setting: when the display is full screen while the setting says
// windowed, and no text has chosen that, the setting becomes true and is saved. The display itself
// is not changed.
void GameSettings::ApplyFullscreen() {
    if (fullscreenChosen || fullscreen.value || !Display::GetInstance().IsFullScreen()) return;
    fullscreen.Set(true);
    Save();
}

void GameSettings::EnsureSupportedResolution(int wantedWidth, int wantedHeight) {
    const std::vector<Resolution>& supported = Display::GetInstance().resolutions;
    const Resolution wanted{wantedWidth, wantedHeight};
    // A supported size changes nothing and leaves the flag unset, so a later call checks again;
    // after one fallback, further calls do nothing.
    if (resolutionChecked || std::find(supported.begin(), supported.end(), wanted) != supported.end()) return;
    // The first entry is the fallback, so the list must not be empty: `at` would throw.
    width.value = supported.at(0).width;
    height.value = supported.at(0).height;
    fullscreen.Set(false);
    ApplyResolution();
    Save();
    resolutionChecked = true;
}

std::string GameSettings::GetLanguage() const {
    // The setting itself stays automatic, so the system's language is looked up at each call.
    return language.value == kAutomaticLanguage ? DetectSystemLanguage() : language.value;
}

std::string GameSettings::DetectSystemLanguage() {
    // `kLanguageCodes` must be in the order of Language. A system language that comes after
    // Russian there falls through to English.
    for (int index = 0; index <= ToInt(kLastAutomaticLanguage); ++index) {
        if (kLanguageCodes[index] == Service<SystemLocale>().language) return NameOf(static_cast<Language>(index));
    }
    return NameOf(Language::English);
}

void GameSettings::ParsePairA(std::string_view text) {
    // ParseClock throws before the assignment, so a text without a colon leaves the old duration
    // in place.
    duration1.value = ParseClock(text);
}

void GameSettings::ParsePairB(std::string_view text) {
    duration2.value = ParseClock(text);
}

std::string GameSettings::FormatPairA() const {
    return FormatClock(duration1.value);
}

std::string GameSettings::FormatPairB() const {
    return FormatClock(duration2.value);
}
