/*
 * Runs SystemLocale against combinations of the four POSIX locale variables and compares the
 * language it reports. The process environment is shared state, so the fixture saves it before a
 * test and restores it after.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/services/system_locale.h"

namespace {

constexpr const char* kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

/// Sets the four variables for the length of a test, and puts back what was there.
class SystemLocaleTest : public testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 4; ++i) {
            // A variable that is not set leaves its slot empty, and TearDown then unsets it again.
            if (const char* value = std::getenv(kVariables[i])) saved[i] = value;
        }
    }
    void TearDown() override {
        for (int i = 0; i < 4; ++i) Set(kVariables[i], saved[i]);
    }

    static void Set(const char* variable, const std::optional<std::string>& value) {
        if (value) {
            setenv(variable, value->c_str(), 1);
        } else {
            unsetenv(variable);
        }
    }

private:
    std::optional<std::string> saved[4];
};

TEST_F(SystemLocaleTest, TheMessagesLanguageComesFromTheFirstVariableThatIsSet) {
    struct Case {
        std::optional<std::string> language, all, messages, lang;
        std::string expected;
    };
    // A row gives the four values in order of precedence, where {} means unset. A list yields its
    // first entry, so ko:en gives ko, and territory, codeset and modifier are cut off: nl_NL@euro
    // gives nl.
    const Case cases[] = {
        {{}, {}, {}, "de_DE.UTF-8", "de"},
        {{}, "pl_PL.UTF-8", {}, "en_GB.UTF-8", "pl"},
        {{}, {}, "ru_RU", "fr_FR.UTF-8", "ru"},
        {"ko:en", "en_US.UTF-8", {}, {}, "ko"},
        {"", "", "", "nl_NL@euro", "nl"},
        {{}, {}, {}, "C", "C"},
        {{}, {}, {}, {}, ""},
    };
    for (const Case& c : cases) {
        Set("LANGUAGE", c.language);
        Set("LC_ALL", c.all);
        Set("LC_MESSAGES", c.messages);
        Set("LANG", c.lang);
        EXPECT_EQ(SystemLocale().language, c.expected) << c.expected;
    }
}

}  // namespace
