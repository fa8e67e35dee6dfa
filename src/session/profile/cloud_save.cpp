/*
 * Copies the profile to the cloud store and brings it back as an offer. Upload encodes the current
 * profile under one key; Fetch only sends the request, and the answer arrives later in
 * OnDataReceived. There the bytes are decoded and handed to the save manager, and after that the
 * dialog is shown.
 */
#include "session/profile/cloud_save.h"

#include "platform/core/log.h"
#include "platform/core/service.h"
#include "session/profile/nrbf/format.h"
#include "session/profile/profile_codec.h"
#include "session/profile/save_manager.h"
#include "ui/framework/screen_manager.h"

CloudSave& CloudSave::Instance() {
    return Service<CloudSave>();
}

void CloudSave::Upload() {
    Service<CloudStore>().Set(kKey, ProfileToBytes(SaveManager::Instance().GetProfile()));
}

void CloudSave::Fetch() {
    Service<CloudStore>().Request(kKey, {this, &CloudSave::OnDataReceived});
}

std::string CloudSave::ProfileToBytes(const PlayerProfile& profile) {
    return ProfileCodec::Encode(profile);
}

PlayerProfile CloudSave::ProfileFromBytes(std::string_view bytes) {
    PlayerProfile profile = ProfileCodec::Decode(bytes);
    // Adopted, it would replace the local file and then be rejected at the next load.
    if (profile.IsOutdated()) throw nrbf::FormatError("it is of another version");
    return profile;
}

void CloudSave::OnDataReceived(const CloudStore::Answer& answer) {
    if (!answer) return;
    try {
        // Decoding finishes before SetCloudProfile is called, so bytes that raise a FormatError
        // leave the save manager untouched and no dialog appears.
        SaveManager::Instance().SetCloudProfile(ProfileFromBytes(*answer));
    } catch (const nrbf::FormatError& error) {
        Log::Warning("The cloud copy of the profile cannot be used: {}", error.what());
        return;
    }
    if (const Ref<MenuDialog> offer = ScreenManager::GetScreen(ScreenType::CloudProfile)) offer->ShowAnimated();
}
