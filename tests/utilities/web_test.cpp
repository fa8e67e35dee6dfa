/*
 * Runs the download, remote configuration, sprite and cache code against a small HTTP server
 * inside the test process. The server answers on its own thread, one connection after another,
 * while the test thread steps the game until a condition holds. Tests shape the outcome through
 * the pages that they serve and the limits in `DownloadLimits`, which they set before the download
 * starts. The request counter is atomic because both threads use it.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "foundation/web/platform_config.h"
#include "foundation/web/remote_config.h"
#include "foundation/web/resource_cache.h"
#include "foundation/web/sprite_factory.h"
#include "platform/render/sprite.h"
#include "platform/sdl/image_file.h"
#include "platform/services/download.h"
#include "platform/services/files.h"
#include "support/game_test.h"

using namespace std::chrono_literals;

namespace {

/// Serves fixed pages on the loopback address; a path that starts with "/stall" gets no answer, and any other path
/// that it does not know a 404.
class PageServer {
public:
    explicit PageServer(std::map<std::string, std::string> served) : pages(std::move(served)) {
        // The port in `address` is still zero here, so the system picks a free one. `getsockname`
        // writes it back for `Url` to use.
        socklen_t size = sizeof address;
        auto* plain = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener, plain, size) != 0 || listen(listener, 8) != 0 || getsockname(listener, plain, &size) != 0) {
            throw std::runtime_error("cannot listen");
        }
        worker = std::jthread([this] {
            // The client is closed in the loop's last clause, so it also happens after an early
            // return from `Answer`. A failing `accept` ends the thread.
            for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) Answer(client);
        });
    }
    ~PageServer() {
        // The shutdown wakes a thread that is blocked in `accept`. The descriptor is closed after
        // the join, so that the thread cannot meet its number reused for something else.
        shutdown(listener, SHUT_RDWR);
        worker.join();
        close(listener);
    }

    std::string Url(std::string_view path) const {
        return fmt::format("http://127.0.0.1:{}{}", ntohs(address.sin_port), path);
    }

private:
    void Answer(int client) {
        std::array<char, 4096> buffer{};
        // The path begins after the four characters of "GET ". One byte of the zeroed buffer is
        // left unread, so `strcspn` finds an end even in a full one.
        if (read(client, buffer.data(), buffer.size() - 1) <= 4) return;
        const std::string path(buffer.data() + 4, strcspn(buffer.data() + 4, " ?"));
        ++asked;
        // This read blocks until the client hangs up, and other clients wait meanwhile. The
        // request has been counted by then, so stalled ones show in `asked`.
        if (path.starts_with("/stall") && read(client, buffer.data(), 1) <= 0) return;
        const std::string body = pages.contains(path) ? pages.at(path) : "";
        // The status depends on the body alone, so a page stored without content also gives a 404.
        // No length is sent: closing the connection marks the end.
        const std::string reply = fmt::format("HTTP/1.0 {} -\r\n\r\n{}", body.empty() ? 404 : 200, body);
        // Without the flag, a client that has already hung up would end the whole test process
        // with SIGPIPE.
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

public:
    /// Requests received so far.
    std::atomic<int> asked = 0;

private:
    std::map<std::string, std::string> pages;
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    std::jthread worker;
};

class WebTest : public GameTest {
protected:
    // Keeps a proxy set in the environment from catching requests to the loopback address.
    WebTest() { setenv("no_proxy", "127.0.0.1", 1); }
    // Sleeps before each check because replies take real time, however fast the game steps.
    bool Await(const std::function<bool()>& done) {
        return StepUntil([&] { return std::this_thread::sleep_for(1ms), done(); }, 30000);
    }
};

TEST_F(WebTest, DownloadsEndCleanlyWhateverTheServerDoes) {
    const PageServer server({{"/small", "hello"}, {"/huge", std::string(100'000, 'x')}});
    for (const auto& [path, error] : std::map<std::string, std::string>{
             {"/small", ""}, {"/missing", "HTTP"}, {"/huge", "too large"}, {"/stall", "Timeout"}}) {
        // Only the stalled page is meant to time out, so the others get ample time. The 1000 bytes
        // lie between the small page and the huge one.
        Service<DownloadLimits>() = {path == "/stall" ? 200ms : 20s, 1000};
        const Download download(server.Url(path));
        ASSERT_TRUE(Await([&] { return download.IsDone(); }));
        EXPECT_THAT(download.Error(), testing::HasSubstr(error));
        EXPECT_EQ(download.Bytes(), error.empty() ? "hello" : "");
    }
    Service<DownloadLimits>().time = 1h;
    // Destroyed before the server, being declared after it. With an hour allowed, the server's
    // join returns promptly only if destroying the download closes its connection.
    const Download abandoned(server.Url("/stall"));
}

TEST_F(WebTest, TheRemoteConfigurationTakesTheFirstAddressThatAnswersWithXml) {
    // The first address answers with broken XML and must be passed over. The third would do as
    // well, but comes too late.
    const PageServer server({{"/a-2.1.xml", "<broken"}, {"/b-2.1.xml", "<config/>"}, {"/c-2.1.0.xml", "<config/>"}});
    Spawn("BuildInfoSource: {versionText: '2.1'}");
    Step();
    PlatformConfig::Values().addressTemplates = {server.Url("/a.xml"), server.Url("/b"), server.Url("/c")};
    RemoteConfig::Init();
    ASSERT_TRUE(Await(&RemoteConfig::IsReady));
    EXPECT_EQ(PlatformConfig::Values().acceptedAddress, server.Url("/b-2.1.xml"));
}

TEST_F(WebTest, TheRemoteConfigurationGoesPastStallsOversizedRepliesAndMissingPagesAndThenStops) {
    // Makes 700,000 bytes of nested elements, which would exhaust the stack of a parser that
    // recurses once for each level.
    constexpr int kLevels = 100'000;
    std::string deep;
    for (int level = 0; level < kLevels; ++level) deep += "<a>";
    for (int level = 0; level < kLevels; ++level) deep += "</a>";
    // Both huge pages are well-formed, so size alone can rule them out. The second would still be
    // complete XML if it were cut at the limit instead of refused.
    const PageServer server({{"/huge-1.0.0.xml", "<config>" + std::string(10'000, 'x') + "</config>"},
                             {"/huge-1.0.xml", "<config/>" + std::string(10'000, ' ')},
                             {"/deep-1.0.xml", deep}});
    Service<DownloadLimits>() = {300ms, 5000};
    PlatformConfig::Values().addressTemplates = {server.Url("/stall"), server.Url("/huge"), server.Url("/missing")};
    RemoteConfig::Init();
    // Three addresses, each tried under two spellings of the version, make six requests. The extra
    // steps then give a seventh the chance to show up.
    ASSERT_TRUE(Await([&] { return server.asked == 6; }));
    Step(60);
    EXPECT_FALSE(RemoteConfig::IsReady());
    EXPECT_EQ(server.asked, 6);

    Service<DownloadLimits>().bytes = 1'000'000;
    PlatformConfig::Values().addressTemplates = {server.Url("/missing"), server.Url("/deep"), ""};
    RemoteConfig::Init();
    ASSERT_TRUE(Await(&RemoteConfig::IsReady));
    EXPECT_EQ(PlatformConfig::Values().acceptedAddress, server.Url("/deep-1.0.xml"));
}

TEST_F(WebTest, ADownloadedPictureWaitsForItsParentAndABrokenOneRemovesItsHolder) {
    SavePng(Image(24, 10, {255, 0, 0, 255}), DataDir() / "picture.png");
    const std::string png = *Service<Files>().Read("picture.png");
    // Half of the file still starts like a PNG, so the failure comes from decoding and not from
    // the download.
    const PageServer server({{"/good", png}, {"/cut", png.substr(0, png.size() / 2)}});
    const auto parent = Spawn("active: false");
    for (const char* path : {"/good", "/cut", "/missing"}) SpriteFactory::CreateSpriteObject(parent, server.Url(path));
    Step(5);
    EXPECT_EQ(parent->ChildCount(), 3);
    parent->SetActive(true);
    // The two failures have removed their holders, and the one that is left has the sprite.
    ASSERT_TRUE(Await([&] { return parent->ChildCount() == 1 && parent->GetComponentInChildren<Sprite>(); }));
    EXPECT_EQ(parent->GetComponentInChildren<Sprite>()->LocalBounds(), (Rect{0, -10, 24, 10}));

    // A screen that is hidden while its picture is on the way still shows it when it comes back.
    const auto again = Spawn("{}");
    SpriteFactory::CreateSpriteObject(again, server.Url("/good"));
    again->SetActive(false);
    Step(5);
    again->SetActive(true);
    EXPECT_TRUE(Await([&] { return again->GetComponentInChildren<Sprite>() != nullptr; }));
}

TEST_F(WebTest, TheResourceCacheRemembersMissesUntilTheyAreRemoved) {
    EXPECT_EQ(ResourceCache::CreateSprite("props/starter/crate", "Box", ResourceCache::Use::Bypass)->Name(), "Box");
    EXPECT_FALSE(ResourceCache::Remove("props/starter/crate"));
    // The miss returns no sprite but leaves an entry, which is why the removal below succeeds. The
    // bypassed sprite above left none.
    EXPECT_FALSE(ResourceCache::CreateSprite("no/picture", "", ResourceCache::Use::Cache));
    EXPECT_TRUE(ResourceCache::Remove("no/picture"));
}

TEST_F(WebTest, ThePlatformConfigurationFollowsTheDeviceAndTheScene) {
    Spawn("{BuildInfoSource: {buildNumber: 3, versionText: '2.4.1'}, FeatureFlagSource: [true, false, false, true]}");
    Step();
    PlatformConfig& config = PlatformConfig::Values();
    // One above the spawned build number of 3, so the comparison must find this build outdated.
    config.latestBuildNumber = 4;
    config.deviceGeneration = 8;
    EXPECT_FALSE(PlatformConfig::IsMainEdition());
    PlatformConfig::Init();
    VersionStatus::Compare();
    EXPECT_EQ(PlatformConfig::GetEditionName(), "STANDARD");
    EXPECT_EQ(config.antiAliasing, 0);
    EXPECT_TRUE(config.featureFlags[3]);
    EXPECT_EQ(config.versionText, "2.4.1");
    EXPECT_EQ(config.shownVersionText, "2.4.1");
    EXPECT_FALSE(VersionStatus::IsCurrent());
    EXPECT_EQ(ColorTable::GetColorByName("RED"), Color::FromBytes(254, 52, 52));
    EXPECT_EQ(ColorTable::GetAccentColor(true), Color::FromBytes(248, 255, 50));
    EXPECT_EQ(ColorTable::GetAccentColor(false), Color::FromBytes(255, 38, 38));
}

}  // namespace
