// Reading the host's messages: what is a message, what is ignored and why, and which members
// read as absent.
#include <gtest/gtest.h>

#include <string>

#include "platform/HostMessage.h"

namespace {

using bingo::HostMessage;

TEST(HostMessage, TagCodeAndDataAreRead) {
    const auto reading = HostMessage::Read(R"({"tag":"googleIap","code":1,"data":"x.egg"})");
    ASSERT_TRUE(reading.message);
    EXPECT_EQ(reading.message->tag, "googleIap");
    EXPECT_EQ(reading.message->code, 1);
    EXPECT_EQ(reading.message->data, "x.egg");
    EXPECT_TRUE(reading.notes.empty());
}

TEST(HostMessage, MembersOfTheWrongTypeReadAsAbsentWithANote) {
    // An absent code reads as -1 and absent data as nullopt, while empty text is still data. A
    // member that is missing or unknown adds no note; one of the wrong type adds one each. The
    // code must fit 32 bits: -2147483648 is the lowest that does, and 4294967297 (2^32 + 1) must
    // not be cut down to 1.
    struct Case {
        const char* text;
        int code;
        std::optional<std::string> data;
        size_t notes;
    } cases[] = {
        {R"({"tag":"t"})", -1, std::nullopt, 0},
        {R"({"tag":"t","code":"1","data":5})", -1, std::nullopt, 2},
        {R"({"tag":"t","code":1.5,"data":null})", -1, std::nullopt, 2},
        {R"({"tag":"t","code":true})", -1, std::nullopt, 1},
        {R"({"tag":"t","code":4294967297})", -1, std::nullopt, 1},
        {R"({"tag":"t","code":-2147483648,"data":""})", -2147483648, "", 0},
        {R"({"tag":"t","code":2,"extra":[1,2]})", 2, std::nullopt, 0},
        // An object is handed on as its compact JSON text; any other kind is absent.
        {R"({"tag":"t","data":{ "productId" : "x.egg", "orderId":"7" }})", -1,
         R"({"orderId":"7","productId":"x.egg"})", 0},
        {R"({"tag":"t","data":["x.egg"]})", -1, std::nullopt, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto reading = HostMessage::Read(c.text);
        // A failed ASSERT ends the whole test, so the message is never read through an empty
        // optional below.
        ASSERT_TRUE(reading.message) << reading.rejected;
        EXPECT_EQ(reading.message->code, c.code);
        EXPECT_EQ(reading.message->data, c.data);
        EXPECT_EQ(reading.notes.size(), c.notes);
    }
}

TEST(HostMessage, TextsThatAreNotTaggedObjectsAreIgnoredWithTheReason) {
    // Eight characters before the x's and two after make this kMaxBytes + 10 bytes. It is a proper
    // tagged object otherwise, so only its length can be the reason.
    const std::string huge = R"({"tag":")" + std::string(HostMessage::kMaxBytes, 'x') + R"("})";
    // The NUL case gives its length of 12 because the object has 11 characters; without the length
    // the string would end before the NUL.
    struct Case {
        std::string text;
        const char* reason;
    } cases[] = {
        {"", "empty"},
        {"not json", "not valid JSON"},
        {R"(["tag","t"])", "not a JSON object"},
        {R"("tag")", "not a JSON object"},
        {R"({"code":1})", "no tag"},
        {R"({"tag":7})", "no tag"},
        {R"({"tag":"a","tag":"b"})", "appears twice"},
        {R"({"tag":"t"} trailing)", "not valid JSON"},
        {std::string("{\"tag\":\"t\"}\0", 12), "NUL"},
        {huge, "bytes long"},
    };
    for (const Case& c : cases) {
        // Cut to 40 characters so that the huge text does not fill the test's output.
        SCOPED_TRACE(c.text.substr(0, 40));
        const auto reading = HostMessage::Read(c.text);
        EXPECT_FALSE(reading.message);
        EXPECT_NE(reading.rejected.find(c.reason), std::string::npos) << reading.rejected;
    }
}

}  // namespace
