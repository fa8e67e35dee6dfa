#pragma once

#include <deque>
#include <memory>
#include <string>

#include "platform/scene/component.h"

class Download;

/// Downloads one text at a time. On an inactive object nothing starts.
class WebRequest final : public Component {
public:
    void Get(const std::string& address, Delegate<void(const std::string&)> success, Callback failure);

private:
    void Begin();
    Coroutine AwaitDownload();
    void OnComplete();

    std::shared_ptr<Download> download;
    Delegate<void(const std::string&)> onSuccess;
    Callback onFailure;
    bool started = false;
};

/// Tries the addresses that PlatformConfig's templates give for this version until one answers with XML, and leaves
/// that one in PlatformConfig.
class RemoteConfig {
public:
    static void Init();
    static bool IsReady();

private:
    static std::deque<std::string> BuildCandidates();
    static void TryNext();
    static void OnLoaded(const std::string& text);
    static void OnFailed() { TryNext(); }
};
