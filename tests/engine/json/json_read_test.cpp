/*
 * Follows JSON from text to records and back: Parse yields a value or logs an error, Write turns a
 * value into text, and ReadDocument fills a record through its from_json and returns whether
 * everything fitted. The readers of Token and Holder go through Field, which leaves a member at
 * its default when the key is missing or the value does not fit. Tests that look at log lines
 * create a CaptureSink before the call that should log.
 */
#include "engine/json/json.h"
#include "engine/log/capture_sink.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using Engine::Json::Value;
using Engine::Log::CaptureSink;
using Engine::Log::Level;

// The reward default is 7 and not 0, so a default that was kept can be told from a member that was
// merely zeroed.
struct Token {
    std::string id;
    std::int32_t reward = 7;
    std::int64_t expires = 0;
    std::vector<std::int64_t> uids;
    std::optional<std::string> note;
};

// The overloads of from_json stand in the same namespace as their records, where
// argument-dependent lookup finds them. Keys and members need not share a name: "exp" fills
// expires.
void from_json(const Value& j, Token& t) {
    Engine::Json::Field(j, "id", t.id);
    Engine::Json::Field(j, "reward", t.reward);
    Engine::Json::Field(j, "exp", t.expires);
    Engine::Json::Field(j, "uids", t.uids);
    Engine::Json::Field(j, "note", t.note);
}

struct Holder {
    Token token;
    std::vector<Token> tokens;
};

void from_json(const Value& j, Holder& h) {
    Engine::Json::Field(j, "token", h.token);
    Engine::Json::Field(j, "tokens", h.tokens);
}

// The text must be well-formed JSON, since the result of Parse is dereferenced at once. Only the
// fit of the values is under test here.
Token ReadToken(std::string_view text, bool* fits = nullptr) {
    Token token;
    bool ok = Engine::Json::ReadDocument(*Engine::Json::Parse(text), token);
    if (fits) *fits = ok;
    return token;
}

TEST(JsonParse, ErrorsNameThePositionAndKindButNeverTheText) {
    struct Case {
        const char* text;
        const char* kind;
    };
    const Case cases[] = {
        {R"({"password":"hunter2" x})", "syntax error"},
        {R"({"password":"hunter2)", "syntax error"},
        {R"({"token":tru_secret})", "invalid literal"},
        {"", "unexpected end of input"},
    };
    for (const auto& c : cases) {
        // A new sink for each case makes the count of exactly one line belong to this text alone.
        CaptureSink sink;
        EXPECT_FALSE(Engine::Json::Parse(c.text, "reply").has_value()) << c.text;
        ASSERT_EQ(sink.Lines().size(), 1u) << c.text;
        const auto& line = sink.Lines()[0].message;
        EXPECT_EQ(sink.Lines()[0].level, Level::Error);
        EXPECT_NE(line.find("reply: JSON"), std::string::npos) << line;
        EXPECT_NE(line.find(c.kind), std::string::npos) << line;
        EXPECT_NE(line.find("at byte"), std::string::npos) << line;
        EXPECT_EQ(line.find("hunter"), std::string::npos) << line;
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
        // Even the start of the bad literal may not appear, which rules out a message that quotes
        // the last token read.
        EXPECT_EQ(line.find("tru"), std::string::npos) << line;
    }
}

TEST(JsonParse, KeepsObjectMembersInInsertionOrder) {
    auto value = Engine::Json::Parse(R"({"z":1,"a":2,"m":3})");
    ASSERT_TRUE(value);
    EXPECT_EQ(Engine::Json::Write(*value), R"({"z":1,"a":2,"m":3})");
}

TEST(JsonWrite, NumberFormsAreExactAndCompact) {
    Value v = Value::object();
    // A whole double keeps its ".0", so it still reads as a floating-point number and not as an
    // integer.
    v["double_whole"] = 5.0;
    v["double"] = 4.99;
    v["two"] = 2.0;
    // This is 2^53 + 1, the first positive integer a double cannot hold. A detour through double
    // would write it ending in 992.
    v["long"] = std::int64_t{9007199254740993};
    v["neg"] = std::int32_t{-3};
    v["flag"] = false;
    v["none"] = nullptr;
    v["list"] = std::vector<std::int64_t>{11, 12};
    EXPECT_EQ(Engine::Json::Write(v),
              R"({"double_whole":5.0,"double":4.99,"two":2.0,"long":9007199254740993,"neg":-3,"flag":false,)"
              R"("none":null,"list":[11,12]})");
}

TEST(JsonWrite, EscapesTextAndNeverThrowsOnBrokenUtf8) {
    Value v = Value::object();
    v["text"] = std::string("a\"b\\c\n\x01");
    EXPECT_EQ(Engine::Json::Write(v), R"({"text":"a\"b\\c\n\u0001"})");
    // The byte 0xff never occurs in valid UTF-8. Only the absence of an exception is required, not
    // a certain output.
    v["text"] = std::string("ok\xff");
    EXPECT_NO_THROW(Engine::Json::Write(v));
}

TEST(JsonRead, RecordsMapMembersByKeyAndKeepDefaultsForMissingKeys) {
    bool fits = false;
    Token t = ReadToken(R"({"exp":9007199254740993,"id":"abc","unknown":[1],"uids":[1,2]})", &fits);
    EXPECT_TRUE(fits);
    EXPECT_EQ(t.id, "abc");
    EXPECT_EQ(t.reward, 7);
    EXPECT_EQ(t.expires, 9007199254740993);
    EXPECT_EQ(t.uids, (std::vector<std::int64_t>{1, 2}));
    EXPECT_FALSE(t.note.has_value());
}

TEST(JsonRead, MisfitsAreLoggedByKeyKeepTheDefaultAndAreCounted) {
    struct Case {
        const char* text;
        const char* key;
    };
    // The numbers lie just past their limits: 2147483648 is one above the largest int32, and
    // 18446744073709551615 is the largest uint64, too big for the int64 member. A bad list element
    // is logged under "[]" and not under the key of its list.
    const Case cases[] = {
        {R"({"reward":"secret-value"})", "reward"},
        {R"({"reward":null})", "reward"},
        {R"({"reward":2147483648})", "reward"},
        {R"({"reward":1.5})", "reward"},
        {R"({"exp":18446744073709551615})", "exp"},
        {R"({"id":5})", "id"},
        {R"({"uids":{"a":1}})", "uids"},
        {R"({"uids":[1,"x",3]})", "[]"},
    };
    for (const auto& c : cases) {
        CaptureSink sink;
        bool fits = true;
        Token t = ReadToken(c.text, &fits);
        EXPECT_FALSE(fits) << c.text;
        // These hold for every row, so a misfit in one member must leave the others at their
        // defaults as well.
        EXPECT_EQ(t.reward, 7) << c.text;
        EXPECT_EQ(t.expires, 0) << c.text;
        EXPECT_TRUE(sink.Contains(Level::Warning, std::string("\"") + c.key + "\"")) << c.text;
        EXPECT_FALSE(sink.Contains("secret")) << c.text;
    }
}

TEST(JsonRead, WholeNumbersWithAPointAndNullTextsFit) {
    bool fits = false;
    // 5.0 has no fraction and fits an integer, where 1.5 does not. Null is accepted for text and
    // optional members, though for reward it is a misfit.
    Token t = ReadToken(R"({"reward":5.0,"id":null,"note":null})", &fits);
    EXPECT_TRUE(fits);
    EXPECT_EQ(t.reward, 5);
    EXPECT_EQ(t.id, "");
}

TEST(JsonRead, MisfitsInNestedRecordsReachTheOuterScope) {
    Holder h;
    EXPECT_FALSE(Engine::Json::ReadDocument(*Engine::Json::Parse(R"({"tokens":[{"reward":1},{"reward":"x"}]})"), h));
    // The element that did not fit stays in the list with its default reward, so positions still
    // match the source, while its misfit turns the outer result false.
    ASSERT_EQ(h.tokens.size(), 2u);
    EXPECT_EQ(h.tokens[0].reward, 1);
    EXPECT_EQ(h.tokens[1].reward, 7);

    Holder wrongShape;
    EXPECT_FALSE(Engine::Json::ReadDocument(*Engine::Json::Parse(R"({"token":[1]})"), wrongShape));
    Holder nullRecord;
    // A null in place of a nested record counts as a fit, unlike the array above. At the top level
    // of a document null is refused, as the next test shows.
    EXPECT_TRUE(Engine::Json::ReadDocument(*Engine::Json::Parse(R"({"token":null})"), nullRecord));
}

TEST(JsonRead, DocumentsThatAreNotObjectsDoNotFit) {
    for (const char* text : {"null", "[]", "5", "\"x\""}) {
        Token t;
        EXPECT_FALSE(Engine::Json::ReadDocument(*Engine::Json::Parse(text), t)) << text;
    }
}

struct Throwing {
    int value = 0;
};
// Reads with at and get directly, so the missing key throws. ReadDocument has to catch that and
// return false.
void from_json(const Value& j, Throwing& t) { t.value = j.at("missing").get<int>(); }

TEST(JsonRead, AnExceptionFromAHandWrittenReaderIsAMisfit) {
    Throwing t;
    EXPECT_FALSE(Engine::Json::ReadDocument(*Engine::Json::Parse(R"({"a":1})"), t));
}

TEST(JsonRead, GuidsAndRawValues) {
    Engine::Guid id;
    EXPECT_TRUE(Engine::Json::Read(Value("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9"), id));
    EXPECT_EQ(id.ToString(), "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9");
    EXPECT_FALSE(Engine::Json::Read(Value("not-a-guid"), id));
    EXPECT_FALSE(Engine::Json::Read(Value(5), id));

    Engine::Json::RawJson raw;
    EXPECT_TRUE(raw.IsAbsent());
    EXPECT_TRUE(raw.Get().is_null());
    EXPECT_TRUE(Engine::Json::Read(*Engine::Json::Parse(R"([{"rid":1}])"), raw));
    EXPECT_FALSE(raw.IsAbsent());
    EXPECT_EQ(raw.Get()[0]["rid"], 1);
    Engine::Json::RawJson copy = raw;
    // Equal addresses show that a copy shares the parsed value instead of duplicating it.
    EXPECT_EQ(&copy.Get(), &raw.Get());
}

}  // namespace
