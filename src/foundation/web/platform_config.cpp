/*
 * Fills and serves the shared PlatformConfig, and looks up named colours in a fixed table. Init
 * sets the edition, smoothing and device id, while scene components copy their declared settings
 * in when they start. The edition then selects the name suffix and store address. VersionStatus
 * keeps the outcome of its last comparison, so it does not follow later changes to the build
 * numbers.
 */
#include "foundation/web/platform_config.h"

#include <unistd.h>

#include "platform/assets/settings.h"
#include "platform/core/log.h"
#include "platform/core/unicode.h"
#include "platform/services/open_url.h"

namespace {

constexpr std::array kGenerationsTooSlowToSmooth{7, 10, 8, 11};
constexpr int kSmoothingSamples = 4;

struct NamedColor {
    std::string_view name;
    Color color;
    std::string_view markup;
};
// White has to stay first, as FindColor falls back on the front entry. Names must be lower case,
// since the name looked up is lowered before comparing. The markup repeats the colour's bytes in
// hexadecimal followed by ff: 37, 222, 255 is 25deff.
constexpr std::array kColors{NamedColor{"white", Color::FromBytes(255, 255, 255), "^#ffffffff"},
                             NamedColor{"blue", Color::FromBytes(37, 222, 255), "^#25deffff"},
                             NamedColor{"violet", Color::FromBytes(226, 179, 255), "^#e2b3ffff"},
                             NamedColor{"red", Color::FromBytes(254, 52, 52), "^#fe3434ff"},
                             NamedColor{"yellow", Color::FromBytes(252, 255, 37), "^#fcff25ff"}};

// The table's other colours and texts, which no name reaches. The first two are the accent's dim and bright colours;
// each pair of texts marks up the two colours before it.
constexpr std::array kFurtherColors{Color::FromBytes(255, 38, 38),   Color::FromBytes(248, 255, 50),
                                    Color::FromBytes(243, 206, 102), Color::FromBytes(255, 38, 38),
                                    Color::FromBytes(69, 216, 135),  Color::FromBytes(255, 38, 38),
                                    Color::FromBytes(255, 210, 0),   Color::FromBytes(255, 255, 255)};
constexpr std::array<std::string_view, 4> kFurtherTexts{"^#45d887ff", "^#ff2626ff", "^#ffd200ff", "^#ffffffff"};
constexpr const Color& kAccentDim = kFurtherColors[0];
constexpr const Color& kAccentBright = kFurtherColors[1];

// The reference points into the constant table, so it stays valid for callers, as does the markup
// view taken from it.
const NamedColor& FindColor(std::string_view name) {
    const auto* found = std::ranges::find(kColors, unicode::ToLower(name), &NamedColor::name);
    return found == kColors.end() ? kColors.front() : *found;
}

// An edition with no entry gives empty text.
std::string ForThisEdition(const std::map<EditionKind, std::string>& texts) {
    const auto found = texts.find(PlatformConfig::Values().editionKind);
    return found == texts.end() ? "" : found->second;
}

}  // namespace

PlatformConfig& PlatformConfig::Values() {
    return Service<PlatformConfig>();
}

// Reads deviceGeneration, so a value set after this call has no effect on the smoothing. It also
// replaces an edition chosen earlier with Standard.
void PlatformConfig::Init() {
    PlatformConfig& config = Values();
    config.platformMark = 1;
    config.startFlags[0] = false;
    config.editionKind = EditionKind::Standard;
    const bool slow = std::ranges::count(kGenerationsTooSlowToSmooth, config.deviceGeneration) > 0;
    // A listed generation gets 0 samples; others get 4, including the default generation 0.
    config.antiAliasing = slow ? 0 : kSmoothingSamples;
    std::array<char, 256> host{};
    // The last byte is held back and stays zero, because a host name cut to fit may arrive without
    // its terminator.
    gethostname(host.data(), host.size() - 1);
    // The hash is padded with zeros to sixteen hexadecimal digits. It depends on the host name
    // alone, so renaming the machine changes the id.
    config.deviceId = fmt::format("{:016x}", std::hash<std::string_view>()(host.data()));
    Log::Info("Device {}", config.deviceId);
}

std::string PlatformConfig::GetEditionName() {
    return unicode::ToUpper(NameOf(Values().editionKind));
}
std::string PlatformConfig::GetEditionSuffix() {
    return ForThisEdition(Values().editionSuffixes);
}
bool PlatformConfig::IsMainEdition() {
    // Relies on the order of EditionKind: Standard, Free and Deluxe pass, Demo and Unset do not.
    // Before Init the edition is Unset, so the answer is false.
    return Values().editionKind <= EditionKind::Deluxe;
}
void PlatformConfig::OpenStorePage() {
    OpenUrl(ForThisEdition(Values().storeAddresses));
}

void BuildInfoSource::Declare(Settings& settings) {
    settings.Add("buildNumber", buildNumber);
    settings.Add("versionText", versionText);
}

void BuildInfoSource::Start() {
    PlatformConfig::Values().buildNumber = buildNumber;
    PlatformConfig::Values().versionText = versionText;
    // Needs its own assignment: the field's initialiser copied versionText when the config was
    // built and does not follow it afterwards.
    PlatformConfig::Values().shownVersionText = versionText;
}

void FeatureFlagSource::Declare(Settings& settings) {
    settings.Add("flags", flags);
}

// Call it once both build numbers are in place. Equal numbers count as current, and until the
// first call IsCurrent answers true.
void VersionStatus::Compare() {
    Service<VersionStatus>().outdated =
        PlatformConfig::Values().buildNumber < PlatformConfig::Values().latestBuildNumber;
}

bool VersionStatus::IsCurrent() {
    return !Service<VersionStatus>().outdated;
}

Color ColorTable::GetColorByName(std::string_view name) {
    return FindColor(name).color;
}
std::string_view ColorTable::GetTextByName(std::string_view name) {
    return FindColor(name).markup;
}
// The accent colours lie outside the named table, so GetColorByName cannot reach them.
Color ColorTable::GetAccentColor(bool bright) {
    return bright ? kAccentBright : kAccentDim;
}
