#pragma once

#include <array>
#include <map>
#include <string>

#include "platform/core/math.h"
#include "platform/core/named_enum.h"
#include "platform/scene/component.h"

NAMED_ENUM(EditionKind, Standard = 0, Free = 1, Deluxe = 2, Demo = 3, Unset = 4);

/// Facts about this build and the device, for a port that needs them. The game itself reads none.
struct PlatformConfig {
    static PlatformConfig& Values();

    static void Init();
    static std::string GetEditionName();
    static std::string GetEditionSuffix();
    static bool IsMainEdition();
    static void OpenStorePage();

    EditionKind editionKind = EditionKind::Unset;
    /// The model's number on a device that has one.
    int deviceGeneration = 0;
    int antiAliasing = 0;
    std::string deviceId;
    std::string versionText = "1.0.0";
    int buildNumber = 0;
    int latestBuildNumber = 0;
    std::array<bool, 4> featureFlags{};
    std::map<EditionKind, std::string> editionSuffixes;
    std::map<EditionKind, std::string> storeAddresses;

    // For RemoteConfig. There is no public server, so the addresses stay on this machine.
    std::string primaryTemplate;
    std::array<std::string, 3> addressTemplates{"http://localhost/quiet-recall/config.xml",
                                                "http://localhost/quiet-recall/config.xml",
                                                "http://localhost/quiet-recall/fallback.xml"};
    std::string acceptedAddress;
    // Kept for a platform layer that wants them; nothing here reads them.
    int platformMark = 0;
    std::array<bool, 2> startFlags{};
    std::string shownVersionText = versionText;
};

/// Copies a scene's build number and version into PlatformConfig.
class BuildInfoSource final : public Component {
public:
    void Declare(Settings& settings) override;

private:
    void Start() override;

    int buildNumber = 1;
    std::string versionText;
};

class FeatureFlagSource final : public Component {
public:
    void Declare(Settings& settings) override;

private:
    void Start() override { PlatformConfig::Values().featureFlags = flags; }

    std::array<bool, 4> flags{};
};

/// Whether this build was older than the latest when they were last compared.
class VersionStatus {
public:
    static void Compare();
    static bool IsCurrent();

private:
    bool outdated = false;
};

/// Five colours by name, each with the markup that gives a text that colour. An unknown name is white.
class ColorTable {
public:
    static Color GetColorByName(std::string_view name);
    static std::string_view GetTextByName(std::string_view name);
    static Color GetAccentColor(bool bright);
};
