#pragma once
// The time-stamp texts of the ModelHeader: 12-byte fields, each holding at
// most 11 characters and a NUL. Dates read " 3/ 7/2008" (month, day, year,
// space-padded), times "14:05:09.00"; elapsed and accumulated times have
// the same shape with every space turned into a zero.
#include <ctime>

namespace tarvex {

inline constexpr int kStampTextSize = 12;

// The current local date and time into a 12-byte text.
void DateStamp(char* out);
void TimeStamp(char* out);

// The same texts for a given local time.
void FormatDateStamp(const std::tm& local, char* out);
void FormatTimeStamp(const std::tm& local, char* out);

// Turns `stored` into the time elapsed from it to `now`, across midnight
// when `now` is the earlier clock time. Answers 0; -1 when `stored` is not a
// valid time (a blank stamp is none), -2 when `now` is not; in both failures
// `stored` keeps its text.
int SubtractTimeStamps(char* stored, const char* now);

// Adds `elapsed` to `accumulated`, keeping hours below 24; answers the whole
// days carried.
int AddTimeStamps(char* accumulated, const char* elapsed);

// The accumulated day count, "00/%2d/00": three days read "00/ 3/00". A
// text that does not start with "00/" and a number reads as 0 days. The
// count is kept to what the field holds.
inline constexpr int kMaxEditingDays = 99999;
int ReadEditingDays(const char* field);
void WriteEditingDays(char* field, int days);

}  // namespace tarvex
