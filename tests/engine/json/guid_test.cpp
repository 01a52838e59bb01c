/*
 * Checks that Guid reads several text forms into one value and writes it back in a single form,
 * directly and through JSON, and that near misses are refused.
 */
#include "engine/json/guid.h"
#include "engine/json/json.h"

#include <gtest/gtest.h>

namespace {

TEST(Guid, ParsesEveryTextFormAndWritesLowercaseHyphenated) {
    const char* expected = "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9";
    for (const char* text : {"0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9", "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9",
                             "{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}", "(0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9)",
                             "0a1b2c3d4e5f60718293a4b5c6d7e8f9"}) {
        auto guid = Engine::Guid::Parse(text);
        ASSERT_TRUE(guid) << text;
        EXPECT_EQ(guid->ToString(), expected) << text;
    }
}

TEST(Guid, RefusesMalformedText) {
    // Apart from the empty one, each text is a single slip from a valid form: a digit short, a
    // letter past f, a 0 in place of the first hyphen, brackets that do not match, or a trailing
    // space.
    for (const char* text : {"", "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f", "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8fg",
                             "0a1b2c3d04e5f-6071-8293-a4b5c6d7e8f9", "{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9)",
                             "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9 "}) {
        EXPECT_FALSE(Engine::Guid::Parse(text)) << text;
    }
}

TEST(Guid, IsWrittenToJsonAsItsText) {
    Engine::Json::Value v = *Engine::Guid::Parse("0A1B2C3D4E5F60718293A4B5C6D7E8F9");
    EXPECT_EQ(Engine::Json::Write(v), "\"0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9\"");
    EXPECT_TRUE(Engine::Guid().IsEmpty());
}

}  // namespace
