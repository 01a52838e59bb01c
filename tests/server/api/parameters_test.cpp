/*
 * Checks the parameter bag behind request bodies: how it keeps its entries, and how its writer
 * turns them into JSON text. Most tests fill a bag and compare the written text exactly, since
 * order and number format matter as much as the values; the rest use the typed lookups.
 */
#include "engine/object/programming_error.h"
#include "server/api/parameters.h"

#include "engine/json/json.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Quor::GameApi::Parameters;

std::string Write(const Parameters& p) { return Parameters::ParameterWriter::Write(p); }

TEST(Parameters, KeysKeepInsertionOrderWhateverTheirAlphabeticalOrder) {
    Parameters p;
    p.Add("zeta", 1);
    p.Add("alpha", 2);
    p.Add("mid", 3);
    EXPECT_EQ(Write(p), R"({"zeta":1,"alpha":2,"mid":3})");
}

TEST(Parameters, EveryValueKindHasItsExactForm) {
    enum class Kind { A = 0, B = 2 };
    Parameters p;
    // The fixed-width types choose the kind that is stored; 9007199254740993 below needs all 64
    // bits, as a double would round it.
    p.Add("int", std::int32_t{-4});
    p.Add("long", std::int64_t{9007199254740993});
    // Whole doubles keep their ".0", so 5.0 does not turn into the integer 5.
    p.Add("whole_double", 5.0);
    p.Add("two", 2.0);
    p.Add("price", 4.99);
    p.Add("flag", true);
    p.Add("enum", Kind::B);
    p.Add("guid", *Engine::Guid::Parse("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9"));
    p.Add("text", std::string("q\"\\\n"));
    p.Add("uids", std::vector<std::int64_t>{11, 12});
    // A Value made with nothing in it is written as null, and its key stays in the body.
    p.Add("none", Parameters::Value{});
    Engine::Json::Value record = {{"state", 3}, {"loot", Engine::Json::Value::array()}};
    p.AddRecord("progress", record);
    EXPECT_EQ(Write(p),
              R"({"int":-4,"long":9007199254740993,"whole_double":5.0,"two":2.0,"price":4.99,"flag":true,"enum":2,)"
              R"("guid":"0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9","text":"q\"\\\n","uids":[11,12],"none":null,)"
              R"("progress":{"state":3,"loot":[]}})");
}

TEST(Parameters, EmptyBagsAreWrittenAsAnEmptyObjectAndAreNeverShared) {
    EXPECT_EQ(Write(Parameters::Empty()), "{}");
    // Adding to one empty bag must not show up in the next one, so Empty can't hand out a common
    // object.
    Parameters first = Parameters::Empty();
    first.Add("x", 1);
    EXPECT_EQ(Parameters::Empty().Count(), 0u);
}

TEST(Parameters, AddingAKeyTwiceIsAProgrammingError) {
    Parameters p;
    p.Add("uid", std::int64_t{5});
    EXPECT_THROW(p.Add("uid", std::int64_t{6}), Engine::ProgrammingError);
    // The refused Add leaves the first value, 5, in place.
    EXPECT_EQ(*p.GetValue<std::int64_t>("uid"), 5);
}

TEST(Parameters, PairsGivenTwiceKeepTheLaterValueInTheFirstPlace) {
    // Unlike Add, the list form accepts a repeated key: "a" takes the later value 3 but stays
    // ahead of "b".
    Parameters p{{"a", 1}, {"b", 2}, {"a", 3}};
    EXPECT_EQ(Write(p), R"({"a":3,"b":2})");
}

TEST(Parameters, LookupsAreTyped) {
    Parameters p{{"slot", 2}, {"name", std::string("x")}};
    EXPECT_EQ(*p.GetValue<std::int32_t>("slot"), 2);
    // A plain 2 is stored as a 32-bit integer, and asking for 64 bits finds nothing; lookups don't
    // widen.
    EXPECT_EQ(p.GetValue<std::int64_t>("slot"), nullptr);
    EXPECT_EQ(p.GetValue("missing"), nullptr);
    std::string name;
    EXPECT_TRUE(p.TryGetValue("name", name));
    EXPECT_EQ(name, "x");
    std::int32_t wrong = 0;
    EXPECT_FALSE(p.TryGetValue("name", wrong));
    Parameters::Value any;
    EXPECT_TRUE(p.TryGetValue("slot", any));
    EXPECT_FALSE(p.TryGetValue("missing", any));
}

}  // namespace
