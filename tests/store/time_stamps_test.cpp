#include "store/time_stamps.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "store/byte_order.h"
#include "store/editing_time.h"
#include "store/header_defaults.h"
#include "store/header_layout.h"
#include "store/model_state.h"

namespace {
using namespace tarvex;

// A 12-byte stamp field holding `text` and NULs.
struct Stamp {
  char bytes[kStampTextSize] = {};
  explicit Stamp(const std::string& text) { std::memcpy(bytes, text.data(), std::min(text.size(), sizeof bytes)); }
  std::string Text() const { return std::string(bytes, strnlen(bytes, sizeof bytes)); }
};

std::tm LocalTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

TEST(TimeStamps, DateIsMonthDayYearSpacePaddedInTenCharacters) {
  struct Case {
    std::tm when;
    const char* text;
  } cases[] = {
      {LocalTime(2008, 3, 7, 0, 0, 0), " 3/ 7/2008"},
      {LocalTime(2019, 12, 31, 0, 0, 0), "12/31/2019"},
      {LocalTime(2024, 1, 15, 0, 0, 0), " 1/15/2024"},
  };
  for (const Case& c : cases) {
    char out[kStampTextSize];
    std::memset(out, 'x', sizeof out);
    FormatDateStamp(c.when, out);
    EXPECT_EQ(0, std::memcmp(out, c.text, 10)) << c.text;
    EXPECT_EQ(out[10], '\0');
    EXPECT_EQ(out[11], '\0');
  }
}

TEST(TimeStamps, TimeIsTwentyFourHourClockWithHundredthsZero) {
  char out[kStampTextSize];
  FormatTimeStamp(LocalTime(2008, 3, 7, 14, 5, 9), out);
  EXPECT_STREQ(out, "14:05:09.00");
  FormatTimeStamp(LocalTime(2008, 3, 7, 0, 0, 0), out);
  EXPECT_STREQ(out, "00:00:00.00");
}

TEST(TimeStamps, CurrentStampsHaveTheirShape) {
  char date[kStampTextSize];
  char time[kStampTextSize];
  DateStamp(date);
  TimeStamp(time);
  ASSERT_EQ(std::strlen(date), 10u);
  EXPECT_EQ(date[2], '/');
  EXPECT_EQ(date[5], '/');
  ASSERT_EQ(std::strlen(time), 11u);
  EXPECT_EQ(std::string(time + 8), ".00");
  Stamp copy(time);
  EXPECT_EQ(SubtractTimeStamps(copy.bytes, time), 0) << "a stamp is a valid time";
  EXPECT_EQ(copy.Text(), "00:00:00.00");
}

TEST(TimeStamps, SubtractGivesTheElapsedTime) {
  struct Case {
    const char* stored;
    const char* now;
    const char* elapsed;
  } cases[] = {
      {"23:59:50.00", "00:00:10.00", "00:00:20.00"},  // across midnight
      {"10:00:00.00", "12:30:15.50", "02:30:15.50"},
      {"10:20:30.90", "10:20:31.10", "00:00:00.20"},  // borrows through every part
      {"08:00:00.00", "08:00:00.00", "00:00:00.00"},
      {"12", "13:15", "01:15:00.00"},                 // missing parts count as 0
      {" 9: 5: 3. 1", "10:00:00.00", "00:54:56.99"},  // the stamp's own spaces
      {"00:00:60.00", "00:01:00.00", "00:00:00.00"},  // a leap second is a time
  };
  for (const Case& c : cases) {
    Stamp stored(c.stored);
    EXPECT_EQ(SubtractTimeStamps(stored.bytes, c.now), 0) << c.stored;
    EXPECT_EQ(stored.Text(), c.elapsed) << c.stored << " to " << c.now;
  }
}

TEST(TimeStamps, SubtractRejectsWhatIsNoTime) {
  struct Case {
    const char* stored;
    const char* now;
    int result;
  } cases[] = {
      {"           ", "10:00:00.00", -1},  // the blank stamp of a model created new
      {"", "10:00:00.00", -1},
      {"24:00:00.00", "10:00:00.00", -1},
      {"10:60:00.00", "10:00:00.00", -1},
      {"10:00:61.00", "10:00:00.00", -1},
      {"10:00:00.100", "10:00:00.00", -1},
      {"-1:00:00.00", "10:00:00.00", -1},
      {"10:00:00.00", "24:00:00.00", -2},
      {"10:00:00.00", "           ", -2},
      {"garbage", "garbage", -2},  // now is checked first
  };
  for (const Case& c : cases) {
    Stamp stored(c.stored);
    EXPECT_EQ(SubtractTimeStamps(stored.bytes, c.now), c.result) << c.stored << " / " << c.now;
    EXPECT_EQ(stored.Text(), Stamp(c.stored).Text()) << "left unchanged";
  }
}

TEST(TimeStamps, SubtractReadsNoFurtherThanTheField) {
  char stored[kStampTextSize + 4];
  std::memcpy(stored, "10:00:00.00", 11);
  std::memset(stored + 11, '9', sizeof stored - 11);  // no NUL within the field
  // Within its 12 bytes the field reads "10:00:00.009"; past them the
  // hundredths would run to 00999 and be no time.
  ASSERT_EQ(SubtractTimeStamps(stored, "10:00:01.00"), 0);
  EXPECT_STREQ(stored, "00:00:00.91");
}

TEST(TimeStamps, AddCarriesIntoWholeDays) {
  struct Case {
    const char* accumulated;
    const char* elapsed;
    const char* sum;
    int days;
  } cases[] = {
      {"23:30:00.00", "01:00:00.00", "00:30:00.00", 1},
      {"01:59:59.99", "00:00:00.01", "02:00:00.00", 0},
      {"           ", "00:10:00.00", "00:10:00.00", 0},  // a blank total is none yet
      {"23:59:59.99", "23:59:59.99", "23:59:59.98", 1},
      {"47:00:00.00", "02:00:00.00", "01:00:00.00", 2},
  };
  for (const Case& c : cases) {
    Stamp accumulated(c.accumulated);
    EXPECT_EQ(AddTimeStamps(accumulated.bytes, c.elapsed), c.days) << c.accumulated;
    EXPECT_EQ(accumulated.Text(), c.sum) << c.accumulated << " + " << c.elapsed;
  }
}

TEST(TimeStamps, DayCountText) {
  Stamp field("");
  WriteEditingDays(field.bytes, 3);
  EXPECT_EQ(field.Text(), "00/ 3/00");
  EXPECT_EQ(ReadEditingDays(field.bytes), 3);
  WriteEditingDays(field.bytes, 42);
  EXPECT_EQ(field.Text(), "00/42/00");
  WriteEditingDays(field.bytes, 123456);
  EXPECT_EQ(field.Text(), "00/99999/00") << "kept within the field";
  EXPECT_EQ(ReadEditingDays(Stamp("           ").bytes), 0);
  EXPECT_EQ(ReadEditingDays(Stamp("00/7").bytes), 7);
}

class EditingTime : public ::testing::Test {
 protected:
  void SetUp() override { FillHeaderDefaults(blocks_); }
  char* Field(int offset) { return reinterpret_cast<char*>(blocks_.modelHeader.data() + offset); }
  HeaderBlocks blocks_;
};

TEST_F(EditingTime, AddsTheTimeSinceTheLastStampAndCarriesDays) {
  namespace mh = model_header;
  std::memcpy(Field(mh::kLastStampTime), "23:30:00.00", 12);
  std::memcpy(Field(mh::kEditingTime), "23:45:00.00", 12);
  std::memcpy(Field(mh::kEditingDays), "00/ 2/00", 9);
  AccountEditingTime(blocks_.modelHeader.data(), "00:15:00.00");
  EXPECT_STREQ(Field(mh::kEditingTime), "00:30:00.00");
  EXPECT_STREQ(Field(mh::kEditingDays), "00/ 3/00");
  EXPECT_STREQ(Field(mh::kLastStampTime), "00:15:00.00");
}

TEST_F(EditingTime, NewModelAddsNothing) {
  namespace mh = model_header;
  AccountEditingTime(blocks_.modelHeader.data(), "10:00:00.00");
  EXPECT_STREQ(Field(mh::kEditingTime), "           ");
  EXPECT_STREQ(Field(mh::kEditingDays), "           ");
  EXPECT_STREQ(Field(mh::kLastStampTime), "10:00:00.00");
}

}  // namespace
