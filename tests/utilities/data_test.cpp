/*
 * Checks a tolerant JSON reader with its compact writer, and presets that copy their values into
 * records. The JSON tests read text, write the value out and compare, first for chosen inputs and
 * then for randomly damaged ones. The preset test follows a pending value into its record and then
 * watches the record's change flag, which has to be cleared by hand before each new observation.
 */
#include "foundation/presets/param_preset.h"
#include "foundation/util/json_util.h"
#include "platform/core/random.h"
#include "support/game_test.h"

namespace {

TEST(JsonUtil, ReadsLenientlyAndWritesCompactly) {
    // Each pair holds the input and what is written after reading it. Stray commas are skipped, a
    // bare word becomes null, the last of two equal keys wins, and an unknown escape such as \q
    // vanishes. A number without a point is read as an integer, so 1e5 and a value too large for
    // one both give 0. Text after the first value is ignored, while a missing colon or closing
    // brace makes the whole result null.
    const std::pair<const char*, const char*> cases[] = {{R"( [1, 2.5, "x", true, null] )", R"([1,2.5,"x",true,null])"},
                                                         {R"({,"a":1,,"b":word,"a":2,})", R"({"a":2,"b":null})"},
                                                         {R"(["a\qb\/", "\u0041é\n\u000b", "😀\ud83d\ude00"])",
                                                          R"(["ab/","A\u00e9\n\u000b","\ud83d\ude00\ud83d\ude00"])"},
                                                         {"[1e5, 1.5e3, -7, 99999999999999999999]", "[0,1500,-7,0]"},
                                                         {"[1}]", "[1,null]"},
                                                         {"1 2", "1"},
                                                         {R"("open)", R"("open")"},
                                                         {" ", "null"},
                                                         {"[1:2]", "null"},
                                                         {R"({"a" 1})", "null"},
                                                         {R"({"a":1)", "null"}};
    for (const auto& [text, written] : cases) EXPECT_EQ(JsonUtil::Serialize(JsonUtil::Deserialize(text)), written);
    // An int8_t is written as a number although it is a character type in C++, whereas a plain
    // char becomes a string.
    EXPECT_EQ(JsonUtil::Serialize(JsonArray{std::string_view("a"), 7LL, std::int8_t{-3}, 'c'}), R"(["a",7,-3,"c"])");
    EXPECT_THROW(JsonUtil::Deserialize(R"("\u00)"), std::runtime_error);
    // A million open brackets must end in an exception and not in an exhausted call stack.
    EXPECT_THROW(JsonUtil::Deserialize(std::string(1'000'000, '[')), std::runtime_error);
}

TEST(JsonUtil, WhateverItMakesOfDamagedTextItCanWriteAndReadBack) {
    const std::string sound = R"({"k":[1,-2.5,"a\u00e9\ud83d\ude00\n",{"t":true,"n":null}],"e":{}})";
    RandomGenerator random;
    for (std::size_t round = 0; round < 20000; ++round) {
        // The length runs through every prefix from empty to complete. Up to three characters are
        // then replaced, in every third round by any byte and otherwise by one from the sound
        // text, which keeps the damage closer to real syntax.
        std::string text = sound.substr(0, round % (sound.size() + 1));
        for (std::size_t i = 0; i < round % 4 && !text.empty(); ++i) {
            const int at = random.Range(0, std::ssize(text));
            text[at] =
                round % 3 == 0 ? static_cast<char>(random.Range(0, 256)) : sound[random.Range(0, std::ssize(sound))];
        }
        std::any value;
        try {
            value = JsonUtil::Deserialize(text);
        } catch (const std::runtime_error&) {
            ASSERT_THAT(text, testing::HasSubstr("\\u"));
        }
        // The round trip compares whether there is a value at all, not its content.
        ASSERT_EQ(JsonUtil::Deserialize(JsonUtil::Serialize(value)).has_value(), value.has_value()) << text;
    }
}

using PresetTest = GameTest;

TEST_F(PresetTest, APendingPresetIsWrittenOnceAndOnlyRealChangesAreFlagged) {
    const auto list = Spawn("ParamPresetList: [{id: 4, pendingIndex: 7, vectorB: [2, 3], record: {}, entries: [{}]}]")
                          ->GetComponent<ParamPresetList>();
    // The vector has already left the preset before ApplyAll is called. The record still shows (2,
    // 3, 0) afterwards, so the emptied field does not overwrite it.
    EXPECT_EQ(list->FindById(4)->vectorB, Vec2());
    EXPECT_FALSE(list->FindById(5));
    list->ApplyAll();
    ParamRecord& record = *list->Presets()[0].record;
    EXPECT_EQ(record.GetInt1(), 7);
    EXPECT_EQ(record.GetVector3A(), Vec3(2, 3, 0));
    EXPECT_EQ(list->Presets()[0].entries[0].GetNumber(), 7);

    record.SetChanged(false);
    list->Presets()[0].floatValue = 9;
    // Nothing is pending any more, so the new floatValue alone causes no write. A difference of
    // 1e-6 is also too small to count, while 1e-4 is enough.
    list->ApplyAll();
    record.SetVector2A({1e-6F, 0});
    EXPECT_FALSE(record.GetChanged());
    record.SetVector2A({1e-4F, 0});
    EXPECT_TRUE(record.GetChanged());

    // A record starts with no text at all, so an empty one is a change; the same text again is not.
    record.SetChanged(false);
    record.SetText("");
    EXPECT_TRUE(record.GetChanged());
    record.SetChanged(false);
    record.SetText("");
    EXPECT_FALSE(record.GetChanged());
}

}  // namespace
