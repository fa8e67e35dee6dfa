#pragma once

/// Keeps a copy of the profile in the cloud store.
class CloudSave {
public:
    static CloudSave& Instance();

    void Upload();
    /// Asks for the stored copy; when there is one, the cloud profile screen offers it.
    void Fetch();
};
