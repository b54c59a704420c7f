// Members of the save record by name.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "remake/core/MySave.h"
#include "remake/core/Storage.h"

namespace {

using namespace Tindrel1EX;

// Storage reads and writes members of the record in MySave::Instance by name, and the argument's
// type must match the member's. The fixture gives each test a new default record and drops it
// afterwards, so no test sees another's values.
class StorageTest : public ::testing::Test {
protected:
    StorageTest() { MySave::Instance = std::make_unique<MySave>(); }
    ~StorageTest() override { MySave::Instance.reset(); }
    // Built before the constructor body creates this test's record, so the record has to be looked
    // up at each call.
    Storage storage;
};

TEST_F(StorageTest, LoadsTheMemberNotTheDefault) {
    MySave::Instance->Hour = 17;
    EXPECT_EQ(storage.LoadFromMySave("Hour", 5), 17);
    // A stored zero must win over the default 5.
    MySave::Instance->Hour = 0;
    EXPECT_EQ(storage.LoadFromMySave("Hour", 5), 0);
}

TEST_F(StorageTest, SavesEachCalendarMember) {
    struct Case {
        const char* key;
        int MySave::*member;
    };
    for (const Case c : {Case{"Year", &MySave::Year}, Case{"Month", &MySave::Month}, Case{"Day", &MySave::Day},
                         Case{"Hour", &MySave::Hour}}) {
        // 23 is out of range for a month, yet it is stored: no calendar check happens here.
        storage.SaveToMySave(c.key, 23);
        EXPECT_EQ((*MySave::Instance).*c.member, 23) << c.key;
        EXPECT_EQ(storage.LoadFromMySave(c.key, -1), 23) << c.key;
    }
    storage.SaveToMySave("RestArea", 12.5);
    EXPECT_EQ(MySave::Instance->RestArea, 12.5);
    storage.SaveToMySave("crc", std::string("12345678"));
    EXPECT_EQ(storage.LoadFromMySave("crc", std::string()), "12345678");
}

TEST_F(StorageTest, LooksUpTheRecordThatInstanceHoldsNow) {
    storage.SaveToMySave("Day", 9);
    MySave::Instance = std::make_unique<MySave>();
    EXPECT_EQ(storage.LoadFromMySave("Day", 0), 1);  // the new record's default
    storage.SaveToMySave("Day", 4);
    EXPECT_EQ(MySave::Instance->Day, 4);
}

TEST_F(StorageTest, AnUnknownNameOrAnotherTypeIsAnError) {
    EXPECT_THROW(storage.LoadFromMySave("Minute", 0), std::invalid_argument);
    // The int 3 is refused, not widened to double.
    EXPECT_THROW(storage.SaveToMySave("RestArea", 3), std::invalid_argument);  // a double member
    EXPECT_THROW(storage.LoadFromMySave("Hour", 0.0), std::invalid_argument);
    EXPECT_THROW(storage.LoadFromMySave("NumLev", 0), std::invalid_argument);  // a nested record's field
    MySave::Instance.reset();
    // invalid_argument derives from logic_error, so this line would accept either.
    EXPECT_THROW(storage.LoadFromMySave("Hour", 0), std::logic_error);
}

}  // namespace
