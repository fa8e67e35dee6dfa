/*
 * Checks what the game keeps as text: the player's options, an INI file, an XML store and the
 * language tables. The option tests work on the single GameSettings instance, and a Relaunch
 * within a test separates what was stored from what was merely in memory. The table tests use an
 * engine of their own, whose content directory holds just the XML they write. Many cases feed in
 * damaged or unknown input and check that it costs no more than the entry or table concerned.
 */
#include "foundation/game_settings.h"
#include "foundation/localized_text.h"
#include "foundation/settings_store.h"
#include "foundation/tools/ini_file.h"
#include "foundation/tools/xml_store.h"
#include "foundation/util/text_util.h"
#include "platform/render/display.h"
#include "platform/services/files.h"
#include "platform/services/system_locale.h"
#include "support/game_test.h"

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

class SettingsTest : public GameTest {
protected:
    // Load is called on every use, so the tests rely on a repeated Load leaving options alone that
    // were changed in the same run. After a Relaunch the first use reads the stored values.
    static GameSettings& Loaded() {
        GameSettings::GetInstance().Load();
        return GameSettings::GetInstance();
    }
};

TEST_F(SettingsTest, OptionsSurviveARelaunchAndReachTheWindow) {
    Loaded().SetMusicVolume("40");
    Loaded().SetResolutionText("1920x1080");
    Loaded().SetFullscreenText(BoolSetting::kTrueText);
    Loaded().SetLanguage("Korean");
    // Quotes, the equals sign and the line break would each split or end an entry if they were not
    // escaped in the file.
    Loaded().SetChatText2("a=\"b\"\n100%");
    Loaded().SetChatOption2(true);
    Loaded().SetChatOption4(false);
    Loaded().ParsePairA("2:5");
    Loaded().Save();
    // This comes after Save and still survives the relaunch, so the preference is stored by its
    // own call.
    OptionPrefs::SetTouchItemVisible(false);
    Relaunch();

    EXPECT_EQ(Loaded().GetMusicVolume(), 40);
    EXPECT_EQ(Loaded().GetEffectsVolume(), 100);
    EXPECT_EQ(Loaded().GetLanguage(), "Korean");
    EXPECT_EQ(Loaded().GetChatText2(), "a=\"b\"\n100%");
    EXPECT_EQ(Loaded().FormatPairA(), "02:05");
    Loaded().ParsePairA("10:0");
    EXPECT_EQ(Loaded().FormatPairA(), "010:00");
    EXPECT_EQ(Loaded().FormatPairB(), "01:00");
    // Both chat options were set to the opposite before Save. They are not carried over and start
    // again from their defaults.
    EXPECT_FALSE(Loaded().GetChatOption2());
    EXPECT_TRUE(Loaded().GetChatOption4());
    EXPECT_FALSE(OptionPrefs::GetTouchItemVisible());
    // The stored resolution must reach the window in the new run, not just the option's text.
    EXPECT_EQ(Display::GetInstance().WindowSize(), (Resolution{1920, 1080}));
    EXPECT_TRUE(Display::GetInstance().IsFullScreen());
}

TEST_F(SettingsTest, DamageCostsOnlyTheDamagedOptions) {
    // Every line but the first is damaged in its own way: bytes that form no entry, a word in
    // place of a number, a word that is neither of the two allowed, and a string that the end of
    // the file cuts off.
    Service<Files>().Replace("settings.txt",
                             "volume.music=30\n\xff\x01garbage\nvolume.effects=\"loud\"\nscreen.fullscreen=\"maybe\"\n"
                             "language=\"Fre");
    EXPECT_EQ(Loaded().GetMusicVolume(), 30);
    EXPECT_EQ(Loaded().GetEffectsVolume(), 100);
    EXPECT_FALSE(Loaded().IsFullscreenOnText());
    // The cut off "Fre" is not taken as a name, so the language is detected as if none were
    // stored.
    EXPECT_EQ(Loaded().GetLanguage(), GameSettings::DetectSystemLanguage());
    for (const char* report : {"settings.txt is damaged", "volume.effects", "screen.fullscreen"}) {
        EXPECT_THAT(logged, Contains(HasSubstr(report)));
    }
    // Reading a damaged file must not cost the whole entries later on: the next run still finds
    // 30.
    Relaunch();
    EXPECT_EQ(Loaded().GetMusicVolume(), 30);
}

TEST_F(SettingsTest, BadTextsAreRefusedAndChangeOnlyWhatCameBeforeTheFault) {
    EXPECT_ANY_THROW(Loaded().SetMusicVolume("4o"));
    EXPECT_ANY_THROW(Loaded().ParsePairB("1:"));
    // An unknown word is refused with false, while the parsers of numbers throw.
    EXPECT_FALSE(Loaded().SetFullscreenText("yes"));
    EXPECT_EQ(Loaded().GetMinutes2(), 60);
    EXPECT_EQ(Loaded().GetMusicVolume(), 100);
    // The text is kept before it is parsed, and the width before the missing height is found out.
    EXPECT_ANY_THROW(Loaded().SetResolutionText("800"));
    EXPECT_EQ(Loaded().GetResolutionText(), "800");
    Loaded().Save();
    Relaunch();
    // The new width was kept and joins the old height of 720. After a relaunch the text is made
    // from these two numbers, so the bare "800" is gone.
    EXPECT_EQ(Loaded().GetResolutionText(), "800x720");
}

TEST_F(SettingsTest, TheChatPasswordHasAPrivateFileOfItsOwn) {
    Loaded().SetChatText1("hunter2");
    Loaded().Save();
    Relaunch();
    EXPECT_EQ(Loaded().GetChatText1(), "hunter2");
    // The password may appear neither in the shared settings file nor in any log line.
    EXPECT_THAT(*Service<Files>().Read("settings.txt"), Not(HasSubstr("hunter2")));
    EXPECT_THAT(logged, Not(Contains(HasSubstr("hunter2"))));
    using std::filesystem::perms;
    // Compares the whole set of permissions, so a right for the group or for others would fail the
    // test too.
    EXPECT_EQ(std::filesystem::status(DataDir() / "chat-password").permissions(),
              perms::owner_read | perms::owner_write);
}

TEST_F(SettingsTest, AFullScreenWindowIsRecordedUnlessThePlayerChoseOtherwise) {
    Loaded();
    // Changes the window directly, without going through the option. ApplyFullscreen then takes
    // the window's state as the option's value, which it no longer does once the player has
    // chosen.
    Display::GetInstance().SetFullScreen(true);
    Loaded().ApplyFullscreen();
    EXPECT_TRUE(Loaded().IsFullscreenOnText());
    Loaded().SetFullscreenText(BoolSetting::kFalseText);
    Loaded().ApplyFullscreen();
    EXPECT_FALSE(Loaded().IsFullscreenOnText());
}

TEST_F(SettingsTest, AnUnsupportedResolutionFallsBackToTheFirstInAWindow) {
    Display::GetInstance().resolutions = {{640, 360}, {1920, 1080}};
    Loaded().SetFullscreenText(BoolSetting::kTrueText);
    Loaded().EnsureSupportedResolution(1920, 1080);
    EXPECT_TRUE(Loaded().IsFullscreenOnText());
    const std::string chosenText = Loaded().GetResolutionText();
    // The width 1920 is on the list but not with this height, so both numbers have to match. The
    // first entry, 640x360, is taken, and full screen is given up.
    Loaded().EnsureSupportedResolution(1920, 1200);
    EXPECT_FALSE(Loaded().IsFullscreenOnText());
    EXPECT_EQ(Display::GetInstance().WindowSize(), (Resolution{640, 360}));
    // The records change, and what the options page last chose stays as its text.
    EXPECT_EQ(Loaded().GetResolutionText(), chosenText);
}

TEST_F(SettingsTest, OnlyTheFirstEightLanguagesAreAutomatic) {
    for (const auto& [code, name] :
         {std::pair{"de", "German"}, {"ru", "Russian"}, {"nl", "English"}, {"", "English"}}) {
        // No language has been chosen or saved, so each pass sees the locale of the moment without
        // a relaunch. Dutch is a language the tables know, yet it is not picked automatically, and
        // an empty code gives English too.
        Service<SystemLocale>().language = code;
        EXPECT_EQ(Loaded().GetLanguage(), name);
    }
}

TEST_F(SettingsTest, TheScreenEffectOptionAppliesInEveryRunAndScene) {
    // Spawns the object that applies the option, as each scene would on loading.
    const auto wake = [] {
        return Spawn("{name: MobileConfig, SettingsStore: {materials: lines}}")->GetComponent<SettingsStore>();
    };
    wake()->SetEnabled(false);
    Relaunch();
    // The relaunch happens inside one process, so the mark of the first run is removed by hand.
    // The first pass then stands for a new start and the second for a further scene of the same
    // run.
    SettingsStore::ClearRunMark();
    for (int scene = 0; scene < 2; ++scene) {
        EXPECT_FALSE(wake()->IsEnabled());
        // Switching the effect off shows as a tint with alpha 0 on the shared material.
        EXPECT_EQ(Material::Named("lines").Tint().a, 0);
        Step();
    }
}

TEST_F(SettingsTest, IniEntriesAreKeptApartBySection) {
    IniFile::Write("Video", "size", "big");
    IniFile::Write("Audio", "size", "a=b");
    // Section and key ignore case, so this replaces the first entry and leaves Audio alone. In
    // "a=b" only the first equals sign of the line separates key from value.
    IniFile::Write("video", "SIZE", "small");
    EXPECT_EQ(IniFile::Read("Video", "size"), "small");
    EXPECT_EQ(IniFile::Read("Audio", "size"), "a=b");
    EXPECT_EQ(IniFile::Read("Audio", "other"), "");
}

// Holds the three things an XmlStore uses of its type: the name of the root element, a method to
// write and one to read.
struct Motto {
    static constexpr const char* kXmlName = "motto";
    void WriteXml(pugi::xml_node element) const { element.text() = text.c_str(); }
    void ReadXml(pugi::xml_node element) { text = element.text().get(); }
    std::string text;
};

TEST_F(SettingsTest, AnXmlStoreReadsWhatItWroteAndRefusesOtherDocuments) {
    const XmlStore<Motto> store("motto.xml");
    // Nothing has been saved yet, so Load gives a default Motto instead of failing.
    EXPECT_EQ(store.Load().text, "");
    store.Save({"<oil & co>"});
    EXPECT_EQ(store.Load().text, "<oil & co>");
    // The root element does not bear the name in kXmlName, so the document is refused.
    EXPECT_ANY_THROW(store.LoadFromAsset("<other/>"));
}

/// An engine whose only content is the text tables that the test writes.
class TextTableTest : public testing::Test {
protected:
    // The engine is a member and already runs when this body writes the table and loads it.
    TextTableTest() {
        // Two keys differ only in case, beyond ASCII too, and one text lies inside another. In a
        // raw string \n is a backslash and a letter, so turning it into a line break is left to
        // the lookup.
        Write("en", R"(<texts><section><text key="Menu.Ärger">a\nb\nc</text><text key="menu.ärger">second</text>
            <text key="outer">x<text key="inner">y</text></text></section></texts>)");
        LocalizedTextStore::Load();
    }
    void Write(const std::string& code, std::string_view xml) {
        DiskFileLayer().Write(content.Path() / "text" / (code + ".xml"), xml);
    }

    // Declared before the engine, which takes its path. Members are destroyed in reverse, so the
    // directory outlasts the engine.
    TempDir content;
    Engine engine{{.contentDirs = {content.Path()}, .bakedDir = {}, .dataDir = {}, .wallClockMs = {}}};
};

TEST_F(TextTableTest, LooksUpByKeyAndByPath) {
    // Case is ignored for Ä as well, the first of two equal keys wins, and both written \n become
    // line breaks.
    EXPECT_EQ(LocalizedText::Get("MENU.ÄRGER"), "a\nb\nc");
    EXPECT_EQ(LocalizedText::Get("outer"), "xy");
    EXPECT_EQ(LocalizedText::Get("No.Such"), "No.Such");
    EXPECT_EQ(LocalizedTextStore::GetOrDefault(LocalizedTextRef::ForKey("inner")), "y");
    EXPECT_EQ(LocalizedTextStore::GetOrDefault({"//nothing", "fallback"}), "fallback");
    EXPECT_EQ(LocalizedTextStore::FindInDocument("INNER"), "y");
    // A search in the document gives the text as written, with the backslashes still in it, and an
    // unknown key gives no value instead of the key.
    EXPECT_EQ(LocalizedTextStore::FindInDocument("menu.ärger"), "a\\nb\\nc");
    EXPECT_EQ(LocalizedTextStore::FindInDocument("No.Such"), std::nullopt);
}

TEST_F(TextTableTest, EnglishStandsInForADamagedOrMissingTable) {
    std::vector<std::string> logged;
    const LogListener listener([&](LogLevel /*level*/, std::string_view line) { logged.emplace_back(line); });
    Write("de", R"(<texts><section><text key="inner">ja</text></section></texts>)");
    // The closing tag is misspelt on the second line, which is the line the log must name.
    Write("fr", "<texts><section>\n<text key=\"inner\">oui</txet>");
    // Well-formed XML, but with other element names, so it parses and yields no texts.
    Write("it", "<testi><sezione><testo chiave=\"inner\">sì</testo></sezione></testi>");
    for (const auto& [language, text] : {std::pair{Language::German, "ja"},
                                         {Language::French, "y"},
                                         {Language::Italian, "y"},
                                         {Language::Dutch, "y"},
                                         {Language{42}, "y"}}) {
        LocalizedTextStore::SetLanguage(language);
        EXPECT_EQ(LocalizedText::Get("inner"), text);
    }
    EXPECT_THAT(logged, Contains(HasSubstr("text/fr.xml:2")));
    EXPECT_THAT(logged, Contains(HasSubstr("text/it.xml holds no texts")));
}

TEST_F(TextTableTest, ADamagedEnglishTableLeavesKeysOnShowAndContentLoading) {
    std::vector<std::string> logged;
    const LogListener listener([&](LogLevel /*level*/, std::string_view line) { logged.emplace_back(line); });
    Write("en", "\x01<texts><section><text key=\"inner\">");
    // The constructor has already loaded a good table, so only this second Load meets the damaged
    // one.
    LocalizedTextStore::Load();
    EXPECT_EQ(LocalizedText::Get("Menu.Play"), "Menu.Play");
    EXPECT_TRUE(LocalizedTextStore::IsKnownKey("menu.play")) << "prefabs that name texts must still load";
    EXPECT_THAT(logged, Contains(HasSubstr("text/en.xml:1")));
}

TEST_F(TextTableTest, ATableNestedVeryDeeplyIsReadWithoutRecursion) {
    // A reader that called itself once per level could run out of stack at this depth.
    constexpr int kLevels = 100'000;
    std::string xml = R"(<texts><section><text key="deep">)";
    for (int level = 0; level < kLevels; ++level) xml += "<b>";
    xml += "z";
    for (int level = 0; level < kLevels; ++level) xml += "</b>";
    Write("de", xml + R"(</text><text key="inner">ja</text></section></texts>)");
    LocalizedTextStore::SetLanguage(Language::German);
    EXPECT_EQ(LocalizedText::Get("deep"), "z");
    // The entry behind the deep one must be read as well.
    EXPECT_EQ(LocalizedText::Get("inner"), "ja");
}

TEST_F(TextTableTest, SubstitutionsReplaceAFormatBeforeItIsFilled) {
    // Only pairs inside <pairs> count, so the first one here has no effect. Of two for the same
    // text the earlier wins, and a pair without <to> changes nothing.
    Write("substitutions", R"(<substitutions><pair><from>{0}</from><to>outside the pairs</to></pair>
        <pairs><pair><from>hello</from><to>{1}, {0}</to></pair><pair><from>hello</from><to>later</to></pair>
        <pair><from>{0}!</from></pair></pairs></substitutions>)");
    SubstitutionLoader loader;
    loader.Load();
    // The format is looked up as a whole before the arguments go in: hello becomes "{1}, {0}", and
    // a and b then give "b, a".
    EXPECT_EQ(LocalizedText::Format("hello", {"a", "b"}), "b, a");
    EXPECT_EQ(LocalizedText::Format("{0}!", {"a"}), "a!");
    EXPECT_EQ(LocalizedText::Format("{0}", {"a"}), "a");
    const Ref<GameObject> marker = GameObject::Find(SubstitutionLoader::kMarkerName);
    ASSERT_TRUE(marker);
    loader.Unload();
    // Unload destroys the marker with a delay, so it is gone only after a frame.
    engine.Step();
    EXPECT_FALSE(marker);
}

}  // namespace
