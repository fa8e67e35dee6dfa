/*
 * Drives the workshop client, its publisher and the debug panel against the test's service and
 * checks the outcome in item states, on the status screen and in the log. Calls are answered over
 * later frames, so the tests step between asking and checking. The fixture supplies one sample
 * level package to upload, and a way to press the panel's rows by their captions.
 */
#include "community/workshop_test.h"
#include "integrations/workshop/sample_level.h"
#include "integrations/workshop/workshop_client.h"
#include "integrations/workshop/workshop_debug_panel.h"
#include "integrations/workshop/workshop_publisher.h"
#include "platform/render/text.h"
#include "platform/scene/scene.h"
#include "session/level_session.h"
#include "ui/screens/community/workshop_status_screen.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

class ClientTest : public WorkshopTest {
protected:
    LevelPackage Sample() {
        WriteSampleLevel(DataDir() / "sample");
        return {DataDir() / "sample", {"small"}, "A <b> & c", "Two\nlines"};
    }

    static std::vector<Ref<Text>> PanelRows() {
        return Scene::FindComponent<WorkshopDebugPanel>()->Object().GetComponentsInChildren<Text>();
    }

    // Presses the rows in the order given, taking the first whose whole text equals the caption.
    // The rows are collected again for each caption, so that a text changed by the click before is
    // seen. A missing caption ends this helper but not the test that called it, as ASSERT returns
    // from the function it stands in.
    void Use(std::initializer_list<std::string> captions) {
        for (const std::string& caption : captions) {
            const std::vector<Ref<Text>> rows = PanelRows();
            const auto row = std::ranges::find(rows, caption, [](const Ref<Text>& text) { return text->GetText(); });
            ASSERT_NE(row, rows.end()) << caption;
            Click(Vec2((*row)->Object().Position()));
        }
    }
};

// Each case makes two updates on one new record, and the second must change the folder alone. Bits
// of 4 without the folder give Broken and an Unsubscribed reply, for example, and the good folder
// that follows does not turn that into Ready.
TEST_F(ClientTest, AFreshRecordTakesItsStateFromTheBitsAndTheLevelFile) {
    using enum WorkshopItemState;
    const std::string installed = Sample().folder + "/content";
    const std::tuple<std::uint32_t, bool, WorkshopItemState, std::string> cases[] = {
        {12, true, Downloading, "Downloaded"},
        {8, false, Downloading, ""},
        {4, true, Ready, ""},
        {4, false, Broken, "Unsubscribed"},
        {0, true, Downloading, ""}};
    std::string asked;
    Workshop().replied.Add([&asked](CallHandle, const WorkshopReply& reply) {
        asked = std::visit([](auto r) { return r.kKind; }, reply);
    });
    for (const auto& [bits, present, state, request] : cases) {
        // An empty string at the end means that no reply came, so the answer to the case before
        // must go first.
        asked.clear();
        WorkshopItem item({.id = 5}, "");
        item.UpdateState(bits, present ? installed : "/nowhere");
        item.UpdateState(item_state::kInstalled, installed);
        Step();
        EXPECT_EQ(item.GetState(), state) << bits;
        EXPECT_EQ(asked, request) << bits;
        EXPECT_EQ(item.folder, installed);
    }
}

TEST_F(ClientTest, AnUploadIsInstalledAndFoundAndGoesStaleWithAnUpdate) {
    StartWithProgress(1);
    WorkshopPublisher& publisher = WorkshopClient::GetInstance().GetPublisher();
    publisher.Upload(Sample());
    Step(20);
    const ItemId id = Workshop().GetSubscribedItems().at(0);
    EXPECT_EQ(Workshop().GetItemState(id), item_state::kSubscribed | item_state::kInstalled);
    EXPECT_FALSE(WorkshopClient::IsSubscribed(id)) << "the game's own answers are fixed";

    // The text is sought without regard to case and beyond the title: LINES finds the sample by
    // the second line of its description. The other query shuts out the sample's one tag and must
    // find nothing.
    const QueryHandle wanted = Workshop().CreateQuery({.requiredTags = {"small"}, .searchText = "LINES"});
    const QueryHandle other = Workshop().CreateQuery({.excludedTags = {"small"}});
    for (const QueryHandle query : {wanted, other}) Workshop().SendQuery(query);
    publisher.UpdateExisting(id, Sample());
    Step(10);
    ASSERT_EQ(Workshop().GetQueryResults(wanted).size(), 1U);
    EXPECT_EQ(Workshop().GetQueryResults(wanted)[0].details.title, "A <b> & c");
    EXPECT_TRUE(Workshop().GetQueryResults(other).empty());
    EXPECT_TRUE(Workshop().GetItemState(id) & item_state::kNeedsUpdate);
    EXPECT_EQ(Message(), "");
}

TEST_F(ClientTest, AFailureIsShownAndItsButtonLeadsSomewhere) {
    StartAtMap(1);
    WorkshopStatusScreen::SetMessage(status_texts::kSubscribing);
    WorkshopClient::Subscribe(77);
    Step(2);
    EXPECT_EQ(Message(), "FileNotFound");
    Click(Vec2(320, 149));
    EXPECT_FALSE(IsShown(ScreenType::WorkshopStatus));
    EXPECT_TRUE(IsShown(ScreenType::MainMenu));
    const std::string menuPage = PageName();

    // The service does not know 77 here either, but this failure comes by way of the publisher,
    // and is answered by a key instead of a click.
    WorkshopClient::GetInstance().GetPublisher().UpdateExisting(77, Sample());
    Step(5);
    EXPECT_EQ(Message(), "FileNotFound");
    Press(Key::Return);
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(PageName(), menuPage);
    EXPECT_FALSE(ScreenManager::IsOverlayVisible()) << "the key must not reach the menu";

    RelaunchWithoutService();
    StartAtMap(1);
    WorkshopClient::Download(77);
    Step(2);
    EXPECT_EQ(Message(), "NoConnection");
}

TEST_F(ClientTest, TheDebugPanelWorksTheStore) {
    options.developer = true;
    Relaunch();
    // Clicks on the panel also reach what lies under it, so it is worked over a running level, where they do nothing.
    StartLevel(1);
    EXPECT_FALSE(PanelRows().empty()) << "the panel is drawn from the start";

    // No update has been started yet, so there is none to submit. The step after it likewise
    // downloads item 1001 before it has content; the same download works once an update has been
    // submitted.
    Use({"Submit update"});
    EXPECT_THAT(logged, Contains(HasSubstr("3404 Submitted -- InvalidParameter")));
    Use({"Create item", "Download item"});
    EXPECT_THAT(logged, Contains(HasSubstr("1001 -- FileNotFound")));
    Use({"Start update", "Set title", "Set content", "Set preview", "Submit update", "Download item"});
    EXPECT_TRUE(std::filesystem::exists(Folder() / "installed/1001/level.yaml"));

    Use({"Subscribe to test item", "Vote test item up", "Read vote", "Query all items", "Send query",
         "Result details"});
    EXPECT_EQ(Workshop().GetItemState(WorkshopDebugPanel::kTestItem), item_state::kSubscribed | item_state::kInstalled);
    Use({"Take first subscribed"});
    for (const Ref<Text>& row : PanelRows())
        EXPECT_EQ(row->LocalBounds().height, row->FontSize()) << "'" << row->GetText() << "' is drawn too small";
    EXPECT_THAT(logged, Contains(HasSubstr("3409 VoteRead -- 280762427 -- Ok -- true -- false")));
    // Each call's line names what it was asked with.
    EXPECT_THAT(logged, Contains(testing::MatchesRegex("Send query: query [0-9]+: call [0-9]+")));
    EXPECT_THAT(logged, Contains(testing::MatchesRegex("Set title: update [0-9]+, Scratch item: true")));
    // The found flag, and the record on a line of its own.
    EXPECT_THAT(logged, Contains(testing::MatchesRegex("Result details: query [0-9]+, true")));
    EXPECT_THAT(logged, Contains(testing::AllOf(testing::StartsWith("Details"), HasSubstr("Test canteen"))));
    EXPECT_TRUE(LevelSession::Instance().running);
}

}  // namespace
