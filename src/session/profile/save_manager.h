#pragma once

#include <optional>

#include "session/profile/player_profile.h"

/// What a save does besides writing the file.
enum class SaveMode { LocalOnly, Upload, UploadAndLoadMenu };

/// Owns the player's profile and keeps it in its file. No failure here loses a file: a save replaces it in one step,
/// and one that cannot be used is set aside before anything is written in its place.
class SaveManager {
public:
    static constexpr std::string_view kFileName = "profile.sav";

    static SaveManager& Instance();

    /// Makes a new profile when there is none, without saving it. The reference stays valid, and always shows the
    /// profile in use.
    PlayerProfile& GetProfile();
    bool HasProfile() const { return profile.has_value(); }

    /// Does nothing without a profile. A failure is logged, and no scene is loaded.
    void Save(SaveMode mode);
    void Load();
    void ResetProfile();
    /// Keeps the file under a numbered name, for a player who regrets starting a new game.
    static void SetAsideSaveFile();
    /// Opens the epilogue and the first return visit once the finale is unlocked.
    void UnlockBonusLevels();

    void SetCloudProfile(PlayerProfile received) { cloudProfile = std::move(received); }
    const std::optional<PlayerProfile>& GetCloudProfile() const { return cloudProfile; }
    void AdoptCloudProfile();

private:
    void Reject(std::string_view reason);
    /// Returns the file's new name.
    std::string SetAsideRejectedFile();

    std::optional<PlayerProfile> profile;
    std::optional<PlayerProfile> cloudProfile;
    // A file that could be neither read nor moved is still in the way, and saving must not replace it.
    bool rejectedFileInPlace = false;
    bool unsaved = false;
};
