/*
 * Keeps one profile in memory and moves it to and from its file. Load decodes the file and lets
 * Migrate finish a usable profile; a bad one goes to Reject, which starts afresh and tries to move
 * the file aside. Two flags tie loading and saving together: rejectedFileInPlace makes Save move a
 * bad file first, and unsaved stops Load from reading a file that is behind memory.
 */
#include "session/profile/save_manager.h"

#include "foundation/localized_text.h"
#include "platform/assets/content_name.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/service.h"
#include "platform/services/dialogs.h"
#include "platform/services/files.h"
#include "session/game_bootstrap.h"
#include "session/level_ids.h"
#include "session/profile/cloud_save.h"
#include "session/profile/nrbf/format.h"
#include "session/profile/profile_codec.h"

namespace {

constexpr std::string_view kBackupPrefix = "profile.backup";
constexpr std::string_view kRejectedPrefix = "profile.rejected";
constexpr int kBackupNumbers = 100;

const TextKey kRejectedTitle{"profile.rejected.title"};
const TextKey kRejectedMessage{"profile.rejected.message"};
const TextKey kUnsavedTitle{"profile.unsaved.title"};
const TextKey kUnsavedMessage{"profile.unsaved.message"};

}  // namespace

SaveManager& SaveManager::Instance() {
    return Service<SaveManager>();
}

// No method here empties the optional, and assigning to a filled one changes the object inside it,
// so references handed out earlier show the new profile.
PlayerProfile& SaveManager::GetProfile() {
    return profile ? *profile : profile.emplace();
}

void SaveManager::Save(SaveMode mode) {
    if (!profile) return;
    // Comes before the file is written, so a failed write does not hold the upload back.
    if (mode != SaveMode::LocalOnly) CloudSave::Instance().Upload();
    try {
        if (rejectedFileInPlace) SetAsideRejectedFile();
        Service<Files>().Replace(kFileName, ProfileCodec::Encode(*profile));
        unsaved = false;
    } catch (const FileError& error) {
        Log::Warning("The profile was not saved: {}", error.what());
        // Three failed saves in a row give three log lines but one message; a save that succeeds
        // lets the next failure show it again.
        if (!std::exchange(unsaved, true)) {
            Service<Dialogs>().ShowMessage(LocalizedText::Get(kUnsavedTitle), LocalizedText::Get(kUnsavedMessage));
        }
        return;
    }
    if (mode == SaveMode::UploadAndLoadMenu) GameBootstrap::LoadMenuScene(StartMode::LevelSelect);
}

void SaveManager::Load() {
    // The file is older than what we hold: reading it at this menu start would take the progress back.
    if (unsaved) return;
    try {
        const std::optional<std::string> bytes = Service<Files>().Read(kFileName);
        if (!bytes) return;
        PlayerProfile loaded = ProfileCodec::Decode(*bytes);
        // Newer versions are turned down too: with kVersion at 10, both 9 and 11 end in Reject.
        if (loaded.IsOutdated()) throw nrbf::FormatError("it is of another version");
        profile = std::move(loaded);
        rejectedFileInPlace = false;
    } catch (const std::runtime_error& error) {
        Reject(error.what());
        return;
    }
    // Migrate saves, so the profile has to be in place and rejectedFileInPlace cleared by now, or
    // that save would set the good file aside.
    profile->Migrate();
}

void SaveManager::Reject(std::string_view reason) {
    Log::Warning("The saved profile cannot be used: {}", reason);
    profile = PlayerProfile();
    // Set before the attempt, so that it stays true if the move throws, and the next Save tries
    // again before it writes.
    rejectedFileInPlace = true;
    try {
        const std::string asideName = SetAsideRejectedFile();
        Service<Dialogs>().ShowMessage(LocalizedText::Get(kRejectedTitle),
                                       fmt::format("{}\n{}", LocalizedText::Get(kRejectedMessage), asideName));
    } catch (const FileError& error) {
        Log::Warning("It could not be set aside either: {}", error.what());
    }
}

std::string SaveManager::SetAsideRejectedFile() {
    Files& files = Service<Files>();
    std::string asideName;
    if (files.Exists(kFileName)) {
        asideName = files.SetAside(kFileName, kRejectedPrefix);
        Log::Warning("The unusable profile is kept as {}", files.DataPath(asideName).string());
    }
    rejectedFileInPlace = false;
    return asideName;
}

void SaveManager::ResetProfile() {
    // Unlike PlayerProfile::Reset, this does not carry over the unlocked actions and play modes.
    profile = PlayerProfile();
    Save(SaveMode::LocalOnly);
}

void SaveManager::SetAsideSaveFile() {
    const int number = Random::Range(0, kBackupNumbers);
    try {
        Files& files = Service<Files>();
        if (files.Exists(kFileName)) files.SetAside(kFileName, kBackupPrefix, number);
    } catch (const FileError& error) {
        Log::Warning("The old profile was not backed up: {}", error.what());
    }
}

void SaveManager::UnlockBonusLevels() {
    if (!profile || !profile->IsLevelUnlocked(level_ids::kFinale)) return;
    profile->UnlockLevel(level_ids::kEpilogue);
    profile->UnlockLevel(level_ids::kFirstReturnVisit);
    Save(SaveMode::Upload);
}

// Copies, so the received profile stays available, and leaves saving to the caller.
void SaveManager::AdoptCloudProfile() {
    if (cloudProfile) profile = cloudProfile;
}
