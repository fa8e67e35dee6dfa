#pragma once

#include "platform/services/cloud_store.h"

class PlayerProfile;

/// Keeps a copy of the profile in the cloud store.
class CloudSave : public Tracked {
public:
    static constexpr std::string_view kKey = "profile.cloud";

    static CloudSave& Instance();

    void Upload();
    /// Asks for the stored copy; when there is a usable one, the cloud profile screen offers it.
    void Fetch();

    static std::string ProfileToBytes(const PlayerProfile& profile);
    /// Throws when the bytes hold anything but a profile of this version.
    static PlayerProfile ProfileFromBytes(std::string_view bytes);

private:
    void OnDataReceived(const CloudStore::Answer& answer);
};
