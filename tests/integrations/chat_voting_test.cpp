/*
 * Plays levels with chat voting and checks the vote rounds, their panel, the chat overlay and the
 * settings dialog. The server's address reaches the game through an environment variable, so the
 * address and the settings have to be in place before StartLevel. The far end is a real ngircd
 * process in one test and a silent or closed TestPeer port in others, while offline rounds need
 * none. The game advances only when a test steps it, so every wait is a loop of steps with a
 * limit.
 */
#include "integrations/chat/chat_voting.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <set>
#include <thread>

#include "foundation/game_settings.h"
#include "foundation/screen_metrics.h"
#include "integrations/chat/chat_client.h"
#include "integrations/chat/chat_overlay.h"
#include "integrations/test_peer.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"
#include "platform/services/files.h"
#include "session/level_session.h"
#include "session/objectives/objective.h"
#include "session/objectives/objective_manager.h"
#include "support/menu_test.h"

using namespace std::literals;

namespace {

constexpr std::string_view kPassword = "hunter2";

/// A real IRC server of the test's own, on the loopback interface.
class IrcServer {
public:
    // Returns as soon as the process is started, which is before it listens. Whoever needs the
    // server has to retry connecting.
    explicit IrcServer(int port) {
        std::string config = folder.Path() / "server.conf";
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement, before the server is started to read it. Ident and DNS lookups are off, so a
        // login depends on nothing outside this machine.
        std::ofstream(config) << fmt::format(
            "[Global]\nName = irc.test\nInfo = test\nListen = 127.0.0.1\nPorts = {}\nPassword = {}\nMotdPhrase = "
            "hello\n"
            "[Limits]\nMaxPenaltyTime = 0\n[Options]\nPAM = no\nIdent = no\nDNS = no\nIncludeDir =\n",
            port, kPassword);
        // posix_spawn takes pointers to mutable characters, hence strings rather than literals.
        // They have to live until the call returns.
        std::string program = "/usr/sbin/ngircd", foreground = "--nodaemon", option = "--config";
        char* const arguments[] = {program.data(), foreground.data(), option.data(), config.data(), nullptr};
        if (posix_spawn(&process, arguments[0], nullptr, nullptr, arguments, environ) != 0) {
            throw std::runtime_error("this test needs the package ngircd");
        }
    }
    ~IrcServer() {
        // SIGKILL cannot be caught or delayed, and waitpid then collects the process. So it is
        // gone before its folder is deleted and before a successor is started on the same port.
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }

private:
    TempDir folder;
    pid_t process = 0;
};

class ChatVotingTest : public MenuTest {
protected:
    // The variable belongs to the whole process, and a later test would otherwise inherit this
    // one's server.
    ~ChatVotingTest() override { unsetenv("QUIET_RECALL_CHAT_SERVER"); }

    static void UsePort(int port) { setenv("QUIET_RECALL_CHAT_SERVER", fmt::format("127.0.0.1:{}", port).c_str(), 1); }

    static GameSettings& Stored() {
        // Loads before handing the settings out, so that a check reads what was stored and not
        // what an earlier step left in memory.
        GameSettings::GetInstance().Load();
        return GameSettings::GetInstance();
    }

    // Sets no server address. The short times let many rounds pass within the step limits of
    // AwaitState.
    void StartOffline(int level) {
        Stored().SetChatOption2(true);
        Stored().ParsePairA("00:01");
        Stored().ParsePairB("00:01");
        StartLevel(level);
    }

    /// Steps at a pace that a server can keep up with.
    bool Eventually(const std::function<bool()>& done) {
        return StepUntil(
            [&] {
                // With this pause, 5000 steps last at least 20 seconds of real time. AwaitState
                // has no pause and suits waits that depend on the game's own clock alone.
                std::this_thread::sleep_for(4ms);
                return done();
            },
            5000);
    }

    void AwaitState(ChatVoteState state) {
        ASSERT_TRUE(StepUntil([&] { return Voting().GetState() == state; }, 4000));
    }

    // The click gives the field the focus, and the text then arrives as a single event. Control
    // characters in it count as typed: "\n" submits a chat line and "\b" deletes a character.
    void Type(std::string_view fieldPath, std::string text) {
        Click(Vec2(GameObject::Find(fieldPath)->Position()));
        Input::Push(TextEvent{std::move(text)});
        Step(2);
    }

    static ChatVoting& Voting() { return ChatVoting::Instance(); }
    static std::string PanelText(std::string_view part) {
        return LabelPair(GameObject::Find("Votes")->FindChild(part)).text.GetText();
    }
    static std::vector<std::string> OverlayLines() {
        std::vector<std::string> lines;
        for (const auto& line : GameObject::Find("Lines/Content")->GetComponentsInChildren<Text>()) {
            lines.push_back(line->GetText());
        }
        return lines;
    }
};

TEST_F(ChatVotingTest, AViewerOnARealServerVotesChatsAndIsFoundAgainAfterItsRestart) {
    // The temporary peer only finds a free port and closes it again, so that the server can take
    // it. The restarted server uses the same number, because the game keeps its address.
    const int port = TestPeer().Listen();
    UsePort(port);
    std::optional<IrcServer> server;
    TestPeer viewer;
    const auto startServer = [&] {
        server.emplace(port);
        // Each attempt hangs up first and clears what was heard, so the 366 awaited below belongs
        // to this connection. That reply ends the list of names after a JOIN, which means the
        // viewer is in the channel.
        ASSERT_TRUE(Eventually([&] { return viewer.Connect(port); }));
        viewer.Send(fmt::format("PASS {}\r\nNICK ada\r\nUSER ada 0 * :ada\r\nJOIN #clip\r\n", kPassword));
        ASSERT_TRUE(Eventually([&] { return viewer.HasHeard(" 366 "); }));
    };
    startServer();
    Stored().SetChatEnabled(true);
    Stored().SetChatOption3(true);
    // The server knows the password as "hunter2", so the login works only if spaces and capitals
    // are evened out on the way.
    Stored().SetChatText1(" HUNTER2 ");
    Stored().SetChatText2(" Clip ");
    StartLevel(1);
    // The game writes a queued line only in answer to one from the server, and a slow start can queue the
    // announcements after the server's greeting is over. Notices from the viewer stand in for a chatting audience.
    int frames = 0;
    ASSERT_TRUE(Eventually([&] {
        if (++frames % 50 == 0) viewer.Send("NOTICE #clip :waiting\r\n");
        return viewer.HasHeard("PRIVMSG #clip :type #1, #2 or #3 to vote");
    }));
    AwaitState(ChatVoteState::Voting);

    Type("Window/Input", "choose well\n");
    // Three of these four lines count, one for #1 and two for #3. The one sent to the user "clip"
    // is private and shows up neither in the overlay nor in the votes. The shares are rounded
    // down: 1 of 3 gives 33% and 2 of 3 gives 66%.
    viewer.Send("PRIVMSG #clip :#1\r\nPRIVMSG clip :#1\r\nPRIVMSG #clip : #3\r\nPRIVMSG #clip :#3\r\n");
    ASSERT_TRUE(Eventually([&] { return OverlayLines().size() == 4 && viewer.HasHeard(":choose well"); }));
    EXPECT_THAT(OverlayLines(), testing::ElementsAre("<clip> choose well", "<ada> #1", "<ada>  #3", "<ada> #3"));
    EXPECT_EQ(PanelText("Share0") + PanelText("Share1") + PanelText("Share2"), "33%0%66%");

    const ObjectiveManager& objectives = ObjectiveManager::Instance();
    // An option carries only its text, so the objective behind the third row, which is about to
    // win, is looked up by that text.
    const auto winner =
        *std::ranges::find(objectives.GetObjectives(), Voting().GetRoundOptions()[2].GetText(), &Objective::GetText);
    EXPECT_FALSE(objectives.IsActionUsed(winner->GetActionId()));
    AwaitState(ChatVoteState::ShowingResult);
    EXPECT_TRUE(GameObject::Find("Votes/Winner2"));
    // The action is not yet used while votes are open. It has to start within 200 steps of the
    // result.
    EXPECT_TRUE(StepUntil([&] { return objectives.IsActionUsed(winner->GetActionId()); }, 200));

    server.reset();
    // Waits until the game has noticed the loss. Otherwise the checks after the restart could pass
    // on a panel left over from the old connection.
    ASSERT_TRUE(Eventually([] { return static_cast<bool>(GameObject::Find("Votes/Idle")); }));
    startServer();
    // The prefix ":clip!" on a line to the viewer shows that the game has logged in and joined
    // again by itself.
    EXPECT_TRUE(Eventually([&] { return viewer.HasHeard(":clip!") && GameObject::Find("Votes/Result"); }));

    Relaunch();
    // Checked after the relaunch, so that whatever it logs is covered too. Both spellings are
    // looked for, the one entered and the one sent.
    EXPECT_THAT(logged, testing::Each(testing::Not(testing::ContainsRegex("hunter2|HUNTER2"))));
}

TEST_F(ChatVotingTest, ATieGoesToTheUpperRowAndARoundWithoutVotesHasNoResult) {
    // Never accepts and never speaks. The system completes the connection from the listen queue
    // all the same, so the votes in this test come from CountVote alone.
    TestPeer silentServer;
    UsePort(silentServer.Listen());
    Stored().SetChatEnabled(true);
    Stored().ParsePairA("00:05");
    StartLevel(1);
    ASSERT_TRUE(Eventually([] { return Voting().GetState() == ChatVoteState::Voting; }));
    const std::string firstRound = PanelText("Option0") + PanelText("Option1");
    // These 330 steps outlast a round of 00:05. With no votes the state never leaves Voting, and a
    // new round simply takes over, as the changed options show.
    EXPECT_FALSE(StepUntil([] { return Voting().GetState() != ChatVoteState::Voting; }, 330));
    EXPECT_NE(PanelText("Option0") + PanelText("Option1"), firstRound);

    // "#4" and "hello" name no row, so rows 1 and 2 have one vote each. The tie goes to the upper
    // of them, index 1, whose label is "#2".
    for (const auto vote : {"#3", "#2", "#4", "hello"}) Voting().CountVote(vote);
    AwaitState(ChatVoteState::ShowingResult);
    EXPECT_TRUE(GameObject::Find("Votes/Winner1"));
    // A vote after the close must not count: the share stays at 1 of 2, where a third vote would
    // have made it 66%.
    Voting().CountVote("#3");
    EXPECT_EQ(PanelText("Share2"), "50%");
}

TEST_F(ChatVotingTest, OfflineRoundsRepeatNoWinnerUntilTheOptionsRunShort) {
    StartOffline(1);
    EXPECT_FALSE(GameObject::Find("ChatClient/Window"));
    const ObjectiveManager::List& all = ObjectiveManager::Instance().GetObjectives();
    const auto options = std::ranges::count_if(all, &Objective::IsVoteOption);
    std::set<std::string> winners;
    for (int round = 0; round < options; ++round) {
        AwaitState(ChatVoteState::ShowingResult);
        // max returns the first of equal elements, which agrees with the rule that a tie goes to
        // the upper row.
        const ChatVoteOption winner = std::ranges::max(Voting().GetRoundOptions(), {}, &ChatVoteOption::GetVotes);
        EXPECT_NE(winner.GetVoteLabel(), "#3");
        // A round needs three options. With 8 in all, rounds 0 to 5 still find three that have not
        // won, so a repeat is allowed only from round 6 on, when two are left.
        EXPECT_TRUE(winners.insert(winner.GetText()).second || round >= options - 2) << "round " << round;
        // Without this wait the next pass would see the same result again and take it for a new
        // round.
        AwaitState(ChatVoteState::Voting);
        ASSERT_EQ(Voting().GetRoundOptions().size(), 3);
    }
}

TEST_F(ChatVotingTest, ThePanelStandsWhollyOnScreenAtTheBottomOrUnderTheTop) {
    // The panel hangs from its top edge: docked at the bottom, its lower edge keeps the margin.
    for (const bool atTop : {false, true}) {
        SCOPED_TRACE(atTop ? "top" : "bottom");
        Relaunch();
        Stored().SetChatOption2(true);
        GameSettings::GetInstance().SetChatOption4(atTop);
        StartLevel(1);
        const Ref<GameObject> plate = GameObject::Find("Votes/Plate");
        ASSERT_TRUE(plate);
        const float upper = plate->Position().y;
        // Y grows upwards, so the lower edge is the top edge less the height of the sprite.
        const float lower = upper - plate->GetComponent<Sprite>()->Size().y;
        if (atTop) {
            EXPECT_EQ(upper, ScreenMetrics::GetTop() - 30);
        } else {
            EXPECT_EQ(lower, ScreenMetrics::GetBottom() + 10);
        }
    }
}

TEST_F(ChatVotingTest, WithChatOffNothingShowsAndNothingConnects) {
    TestPeer server;
    UsePort(server.Listen());
    StartLevel(1);
    Step(400);
    // The server listens throughout, so an attempt to connect would be waiting in its queue and
    // Accept would return true.
    EXPECT_FALSE(server.Accept());
    EXPECT_FALSE(GameObject::Find("Votes") || GameObject::Find("ChatClient/Window"));
}

TEST_F(ChatVotingTest, TheTutorialHasNoVotesAndTheOverlayKeepsItsLastLines) {
    // The port is closed again at once, so the chat is enabled but finds no server.
    UsePort(TestPeer().Listen());
    Stored().SetChatEnabled(true);
    StartLevel(0);
    EXPECT_EQ(PanelText("Title"), "NO VOTES ON THIS JOB");

    // Adding chat lines must not draw from the shared generator, or the chat would alter the
    // random course of the game.
    const std::uint64_t randomState = Random::Generator().State();
    const Ref<ChatOverlay> overlay = LevelSession::GetChatClient()->Object().GetComponent<ChatOverlay>();
    for (int line = 0; line < 150; ++line) overlay->AddLine("", fmt::format("\2^#ff0000ff{}", line));
    EXPECT_EQ(Random::Generator().State(), randomState);
    Step();
    ASSERT_EQ(OverlayLines().size(), 101);
    EXPECT_EQ(OverlayLines().front(), "<> \2^#ff0000ff49") << "shown as it came";
    const Ref<GameObject> content = GameObject::Find("Lines/Content");
    EXPECT_EQ(content->Child(0)->LocalPosition().y - content->Child(1)->LocalPosition().y, 20)
        << "a short line still takes its least height";

    // A server that breaks the protocol's length gets its line cut to what the protocol allows.
    overlay->AddLine("flood", std::string(8000, 'x'));
    Step();
    // The limit covers the whole line as shown: "<flood> " takes 8 characters and leaves room for
    // 504 of the 8000.
    EXPECT_EQ(OverlayLines().back().size(), 512U);
}

TEST_F(ChatVotingTest, TheDialogSavesItsFormOnlyWhenConfirmedAndItsTimesAtOnce) {
    const auto clickOn = [this](std::string_view path) { Click(Vec2(GameObject::Find(path)->Position())); };
    StartAtMap(1);
    Press(Key::Escape);
    AwaitScreen(ScreenType::MainMenu);
    constexpr int kVotingRow = 4;
    Click(Item(2));
    Click(Item(kVotingRow));
    // This first visit ends through the back item. The tick and the name must be forgotten, while
    // the time picked below is kept.
    clickOn("chat_form/List/Items/Announce");
    Type("chat_form/List/Items/Name", "forgotten");
    Click(Vec2(GameObject::Find("chat_timing")->FindPath("List/Items/Item0/Panel/Entries/Entry0")->Position()));
    Click(Page().GetBackItem());
    ASSERT_EQ(PageName(), "options");

    Click(Item(kVotingRow));
    clickOn("chat_form/List/Items/ChatEnabled");
    // The "x" is typed and deleted again, which leaves the seven characters of the password. The
    // Backspace key pressed next must neither delete another one nor leave the page.
    Type("chat_form/List/Items/Password", std::string(kPassword) + "x\b");
    Press(Key::Backspace);
    EXPECT_EQ(TextLabel(GameObject::Find("Password/Value")).GetText().substr(0, 7), "*******");
    Press(Key::Escape);
    ASSERT_EQ(PageName(), "chat_form") << "both keys were the field's";
    // With no row highlighted, Return confirms the form instead of activating a row.
    ASSERT_EQ(Highlighted(), -1);
    Press(Key::Return);
    EXPECT_EQ(PageName(), "options");

    Relaunch();
    EXPECT_TRUE(Stored().GetChatEnabled());
    EXPECT_FALSE(Stored().GetChatOption3());
    EXPECT_EQ(Stored().GetChatText1(), kPassword);
    EXPECT_EQ(Stored().GetChatText2(), "");
    EXPECT_EQ(Stored().GetMinutes1(), 30);
    // The password is read back intact above, yet the file must not hold it in plain text.
    EXPECT_EQ(Service<Files>().Read("settings.txt")->find(kPassword), std::string::npos);
}

}  // namespace
