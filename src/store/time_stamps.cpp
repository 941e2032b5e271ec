#include "store/time_stamps.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

namespace tarvex {
namespace {

// Writes `value` right-aligned in at least `width` characters, padded with
// `pad`; answers the characters written.
int PutPadded(char* out, int width, int value, char pad) {
  char digits[16];
  auto result = std::to_chars(digits, digits + sizeof digits, value);
  int length = static_cast<int>(result.ptr - digits);
  int padding = std::max(0, width - length);
  std::memset(out, pad, static_cast<size_t>(padding));
  std::memcpy(out + padding, digits, static_cast<size_t>(length));
  return padding + length;
}

// A clock time as the stamps write it: hours, minutes, seconds, hundredths.
struct ClockTime {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  int hundredths = 0;
  int partsRead = 0;  // how many of the four parts the text held
};

// Reads a number as scanf's "%d" does: blanks first, an optional sign, then
// digits. Large numbers saturate instead of overflowing.
bool ScanInteger(std::string_view s, size_t& at, int& value) {
  while (at < s.size() && (s[at] == ' ' || s[at] == '\t')) ++at;
  bool negative = at < s.size() && s[at] == '-';
  if (at < s.size() && (s[at] == '-' || s[at] == '+')) ++at;
  size_t firstDigit = at;
  int magnitude = 0;
  for (; at < s.size() && s[at] >= '0' && s[at] <= '9'; ++at)
    magnitude = std::min(magnitude * 10 + (s[at] - '0'), 1000000);
  if (at == firstDigit) return false;
  value = negative ? -magnitude : magnitude;
  return true;
}

std::string_view StampText(const char* text) { return std::string_view(text, strnlen(text, kStampTextSize)); }

// Reads the parts the way "%d:%d:%d.%d" scans them: reading stops at the
// first text that does not fit and the parts not read stay 0.
ClockTime ParseClockTime(const char* text) {
  std::string_view s = StampText(text);
  ClockTime clock;
  int* parts[4] = {&clock.hours, &clock.minutes, &clock.seconds, &clock.hundredths};
  static constexpr char kSeparatorBefore[4] = {0, ':', ':', '.'};
  size_t at = 0;
  for (int k = 0; k < 4; ++k) {
    if (k > 0) {
      if (at >= s.size() || s[at] != kSeparatorBefore[k]) break;
      ++at;
    }
    if (!ScanInteger(s, at, *parts[k])) break;
    clock.partsRead = k + 1;
  }
  return clock;
}

// A blank text is no time at all; negative parts are none either (they
// would also format wider than the field).
bool IsValidClockTime(const ClockTime& t) {
  return t.partsRead > 0 && t.hours >= 0 && t.hours <= 23 && t.minutes >= 0 && t.minutes < 60 && t.seconds >= 0 &&
         t.seconds <= 60 && t.hundredths >= 0 && t.hundredths < 100;
}

// "%2d:%2d:%2d.%2d" with every space turned into '0'; each part is 0 .. 99.
void FormatElapsed(int hours, int minutes, int seconds, int hundredths, char* out) {
  PutPadded(out, 2, hours, '0');
  out[2] = ':';
  PutPadded(out + 3, 2, minutes, '0');
  out[5] = ':';
  PutPadded(out + 6, 2, seconds, '0');
  out[8] = '.';
  PutPadded(out + 9, 2, hundredths, '0');
  out[11] = '\0';
}

}  // namespace

void FormatDateStamp(const std::tm& local, char* out) {
  std::memset(out, 0, kStampTextSize);
  PutPadded(out, 2, local.tm_mon + 1, ' ');
  out[2] = '/';
  PutPadded(out + 3, 2, local.tm_mday, ' ');
  out[5] = '/';
  PutPadded(out + 6, 4, std::clamp(local.tm_year + 1900, 0, 9999), ' ');
}

void FormatTimeStamp(const std::tm& local, char* out) {
  std::memset(out, 0, kStampTextSize);
  PutPadded(out, 2, local.tm_hour, '0');
  out[2] = ':';
  PutPadded(out + 3, 2, local.tm_min, '0');
  out[5] = ':';
  PutPadded(out + 6, 2, local.tm_sec, '0');
  std::memcpy(out + 8, ".00", 3);
}

namespace {
std::tm LocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}
}  // namespace

void DateStamp(char* out) { FormatDateStamp(LocalNow(), out); }
void TimeStamp(char* out) { FormatTimeStamp(LocalNow(), out); }

int SubtractTimeStamps(char* stored, const char* now) {
  ClockTime to = ParseClockTime(now);
  if (!IsValidClockTime(to)) return -2;
  ClockTime from = ParseClockTime(stored);
  if (!IsValidClockTime(from)) return -1;

  int hundredths = to.hundredths - from.hundredths;
  int seconds = to.seconds - from.seconds;
  int minutes = to.minutes - from.minutes;
  int hours = to.hours - from.hours;
  while (hundredths < 0) hundredths += 100, --seconds;
  while (seconds < 0) seconds += 60, --minutes;
  while (minutes < 0) minutes += 60, --hours;
  while (hours < 0) hours += 24;
  FormatElapsed(hours, minutes, seconds, hundredths, stored);
  return 0;
}

int AddTimeStamps(char* accumulated, const char* elapsed) {
  // Both are read as unsigned 16-bit parts; a damaged part counts as its
  // nearest value in that range, so the sum always fits the field.
  auto part = [](int value) { return std::clamp(value, 0, 65535); };
  ClockTime a = ParseClockTime(accumulated);
  ClockTime e = ParseClockTime(elapsed);
  int hundredths = part(a.hundredths) + part(e.hundredths);
  int seconds = part(a.seconds) + part(e.seconds) + hundredths / 100;
  int minutes = part(a.minutes) + part(e.minutes) + seconds / 60;
  int hours = part(a.hours) + part(e.hours) + minutes / 60;
  FormatElapsed(hours % 24, minutes % 60, seconds % 60, hundredths % 100, accumulated);
  return hours / 24;
}

int ReadEditingDays(const char* field) {
  std::string_view s = StampText(field);
  size_t at = 3;
  int days = 0;
  if (s.substr(0, 3) != "00/" || !ScanInteger(s, at, days)) return 0;
  return days;
}

void WriteEditingDays(char* field, int days) {
  days = std::clamp(days, 0, kMaxEditingDays);
  std::memset(field, 0, kStampTextSize);
  std::memcpy(field, "00/", 3);
  int width = PutPadded(field + 3, 2, days, ' ');
  std::memcpy(field + 3 + width, "/00", 3);
}

}  // namespace tarvex
