#pragma once
// Round-trip tables of the displacements, anchors and supports: each object
// written, the bytes its records hold, and what it reads back as. The record
// tests and the model round trips run the same tables.
#include <array>
#include <string>
#include <vector>

#include "records/restraint_records.h"
#include "support/kind_round_trip.h"
#include "tarvexpipedb/pipe_restraints.h"
#include "text/no_value.h"

namespace tarvex::test {

inline constexpr float kRigidStiffness = 1.0e10f;

// Where the name links of the three kinds are.
inline const NameLinkAt kDisplacementNameLink = NameLinkAt::Split(displacement_record::kNameLinkHigh);
inline const NameLinkAt kAnchorNameLink = NameLinkAt::Split(anchor_record::kNameLinkHigh);
inline const NameLinkAt kSupportNameLink =
    NameLinkAt::InLinkedRecord(support_record::kContinuation, support_continuation_record::kNameLink);

// A 9-byte field holding `text` and NULs.
inline Bytes Field(int offset, const std::string& text, int link = 0) { return {offset, Padded(text), link}; }

// --- Displacement tables, shared by both kinds ---

struct TableEntry {
  int r;
  int c;
  float value;
  std::string text;
};

inline TarvexPipeDb::DisplacementTable TableOf(const std::vector<TableEntry>& entries) {
  TarvexPipeDb::DisplacementTable table;
  for (auto& row : table) row.fill(NoValue());
  for (const TableEntry& e : entries) table[static_cast<size_t>(e.r)][static_cast<size_t>(e.c)] = e.value;
  return table;
}

// Each column in the continuation record of its link, each field preset
// blank and the values written over it.
inline std::vector<Bytes> TableRecords(const std::vector<TableEntry>& entries) {
  std::vector<Bytes> bytes;
  for (int c = 0; c < 3; ++c) {
    int link = displacement_record::kTableColumns[static_cast<size_t>(c)];
    for (int r = 0; r < kDisplacementTableRows; ++r) {
      std::string field = kBlank7;
      for (const TableEntry& e : entries)
        if (e.r == r && e.c == c) field = OverPresetBlank(e.text);
      bytes.push_back({continuation_record::Field(r), field, link});
    }
  }
  return bytes;
}

// Whole and half values whose texts are plain: 1, 1.5, 2, ...
inline std::vector<TableEntry> EveryTableValue() {
  std::vector<TableEntry> entries;
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 3; ++c) {
      float value = static_cast<float>(r + 1) + 0.5f * static_cast<float>(c);
      std::string text = c == 1 ? std::to_string(r + 1) + ".5" : std::to_string(r + 1 + c / 2);
      entries.push_back({r, c, value, text});
    }
  return entries;
}

// --- Displacement, type 10 ---

struct DisplacementCase {
  const char* name;
  const char* location;
  std::string storedLocation;  // bytes 12-15
  const char* loadedLocation;
  std::vector<TableEntry> entries;
};

inline std::vector<RoundTripCase<CPipeDispl>> DisplacementCases() {
  const DisplacementCase cases[] = {
      {"one value", "Near", "Near", "Near", {{2, 1, 0.25f, "0.25"}}},
      {"every value, a long location cut", "Farther", "Fart", "Fart", EveryTableValue()},
      {"signs, zero and exponents, no location", "", std::string(4, '\0'), "",
       {{0, 0, -1.5f, "-1.5"}, {3, 0, 0.0f, "0"}, {5, 2, 1.0e-5f, "1e-005"}}},
  };
  std::vector<RoundTripCase<CPipeDispl>> trips;
  for (const DisplacementCase& c : cases) {
    std::vector<Bytes> bytes = {{element_data_record::kLocation, c.storedLocation}};
    for (int field : displacement_record::kRigidFields) bytes.push_back(Field(field, "Rigid"));
    trips.push_back({c.name,
                     [c](CPipeDispl& d) {
                       d.SetLocation(c.location);
                       d.SetDisplacements(TableOf(c.entries));
                     },
                     Plus(bytes, TableRecords(c.entries)),
                     [c](CPipeDispl& d) {
                       d.SetLocation(c.loadedLocation);
                       d.SetDisplacements(TableOf(c.entries));
                     }});
  }
  return trips;
}

// --- Anchor, type 11 ---

struct AnchorCase {
  const char* name;
  int32_t flag;
  int32_t loadedFlag;  // the flag word's bit 1 is set for any non-zero flag
  std::array<float, 3> stiffness1;
  std::array<const char*, 3> texts1;
  std::array<float, 3> stiffness2;
  std::array<const char*, 3> texts2;
  std::vector<TableEntry> entries;
};

inline std::vector<RoundTripCase<CPipeAnchor>> AnchorCases() {
  const float rigid = kRigidStiffness;
  const AnchorCase cases[] = {
      {"defaults", 0, 0, {rigid, rigid, rigid}, {"Rigid", "Rigid", "Rigid"},
       {rigid, rigid, rigid}, {"Rigid", "Rigid", "Rigid"}, {}},
      {"flag 7, free and numbers", 7, 1, {1.0f, 2.5f, rigid}, {"Free", "2.5", "Rigid"},
       {rigid, 1.0f, 1500.0f}, {"Rigid", "Free", "1500"}, {{1, 2, 3.75f, "3.75"}}},
      {"negative flag", -1, 1, {0.0f, -4.0f, 1.0f}, {"0", "-4", "Free"},
       {1.0e-3f, 1234567.0f, 2.0f}, {"0.001", "1234567", "2"}, EveryTableValue()},
  };
  std::vector<RoundTripCase<CPipeAnchor>> trips;
  for (const AnchorCase& c : cases) {
    std::vector<Bytes> bytes = {{element_data_record::kLocation, "Near"}};
    if (c.flag != 0) bytes.push_back({element_data_record::kFlags, WordAt(0, anchor_record::kAnchorFlagBit).bytes});
    for (size_t i = 0; i < 3; ++i) {
      bytes.push_back(Field(anchor_record::kStiffness1[i], c.texts1[i]));
      bytes.push_back(Field(anchor_record::kStiffness2[i], c.texts2[i]));
    }
    auto build = [c](int32_t flag) {
      return [c, flag](CPipeAnchor& a) {
        a.SetAnchorFlag(flag);
        a.SetStiffness1(c.stiffness1);
        a.SetStiffness2(c.stiffness2);
        a.SetDisplacements(TableOf(c.entries));
      };
    };
    trips.push_back({c.name, build(c.flag), Plus(bytes, TableRecords(c.entries)), build(c.loadedFlag)});
  }
  return trips;
}

// --- Support, type 12, with its continuation record of type 18 ---

// A support of `kind` whose every member differs from its default.
inline void FullSupport(CPipeSupport& support, int32_t kind) {
  support.SetKind(kind);
  support.SetLocation("Near");
  support.SetStiffness(2.5f);
  support.SetSupportValue1(1.5f);
  support.SetSupportValue2(7.0f);
  support.SetSupportValue3(0.5f);
  support.SetOnewayCode(2);
  support.SetLimitstopCode(-3);
  support.SetSupportValue4(0.25f);
  support.SetSupportValue5(0.125f);
  support.SetSupportVector({1.0f, -2.0f, 3.0f});
  support.SetDirection({3.0f, 0.0f, 4.0f});
}

// What a kind keeps: the members that come back from its records.
enum SupportKept : unsigned {
  kKeepsStiffness = 1,
  kKeepsDirection = 2,
  kKeepsValue1 = 4,
  kKeepsVector = 8,
  kKeepsValue3 = 16,
  kKeepsValues4And5 = 32,
};

struct SupportCase {
  const char* name;
  int32_t kind;
  int code;  // record byte 17
  unsigned kept;
};

// Every kind of support, written from FullSupport: each writes its
// stiffness, value 1 and normalised direction; the vector and the limit
// values only where its kind keeps them.
inline std::vector<RoundTripCase<CPipeSupport>> SupportCases() {
  using K = CPipeSupport::Kind;
  namespace sr = support_record;
  namespace sc = support_continuation_record;
  const SupportCase cases[] = {
      {"rigid", K::Rigid, 1, kKeepsVector},
      {"snubber", K::Snubber, 5, kKeepsStiffness | kKeepsDirection},
      {"spring", K::Spring, 2, kKeepsStiffness | kKeepsValue1},
      {"constant", K::Constant, 3, kKeepsValue1},
      {"undesigned", K::Undesigned, 4, kKeepsVector},
      {"guide", K::Guide, 6, kKeepsStiffness},
      {"linestop", K::Linestop, 7, kKeepsStiffness},
      {"rotational", K::Rotational, 8, kKeepsStiffness | kKeepsDirection},
      {"inclined", K::Inclined, 9, kKeepsStiffness | kKeepsDirection | kKeepsValue1 | kKeepsVector},
      {"oneway", K::Oneway, 10, kKeepsValue3},
      {"limitstop", K::Limitstop, 11, kKeepsStiffness | kKeepsDirection | kKeepsValue3 | kKeepsValues4And5},
      {"displacement", K::Displacement, 12,
       kKeepsStiffness | kKeepsDirection | kKeepsValue1 | kKeepsVector | kKeepsValue3 | kKeepsValues4And5},
  };
  std::vector<RoundTripCase<CPipeSupport>> trips;
  for (const SupportCase& c : cases) {
    const bool limited = c.kind >= K::Oneway;
    const bool vector = (c.kept & kKeepsVector) != 0;
    const int directionCode = c.kind == K::Oneway ? 2 : c.kind == K::Limitstop ? 0xFD : sr::kNoDirectionCode;
    std::vector<Bytes> bytes = {
        {element_data_record::kLocation, "Near"},
        {sr::kKindCode, std::string(1, static_cast<char>(c.code))},
        {sr::kDirectionCode, std::string(1, static_cast<char>(directionCode))},
        {sr::kSpace, " "},
        Field(sr::kStiffness, "2.5"),
        Field(sr::kValue1, "1.5"),
        Field(sr::kDirection[0], "0.6"),
        Field(sr::kDirection[1], "0"),
        Field(sr::kDirection[2], "0.8"),
        {0, std::string(1, static_cast<char>(sc::kType)), sr::kContinuation},
    };
    if (limited) {
      bytes.push_back({element_data_record::kFlags, WordAt(0, sr::kLimitedFlagBit).bytes});
      bytes.push_back(Field(sc::kValue3, "0.5", sr::kContinuation));
      bytes.push_back(Field(sc::kValue4, "0.25", sr::kContinuation));
      bytes.push_back(Field(sc::kValue5, "0.125", sr::kContinuation));
    }
    if (vector) {
      bytes.push_back(Field(sr::kVector0, "1"));
      bytes.push_back(Field(sc::kVector1, "-2", sr::kContinuation));
      bytes.push_back(Field(sc::kVector2, "3", sr::kContinuation));
    }
    trips.push_back({c.name, [c](CPipeSupport& s) { FullSupport(s, c.kind); }, bytes, [c](CPipeSupport& s) {
                       s.SetKind(c.kind);
                       if (c.kept & kKeepsStiffness) s.SetStiffness(2.5f);
                       if (c.kept & kKeepsDirection) s.SetDirection({0.6f, 0.0f, 0.8f});
                       if (c.kept & kKeepsValue1) s.SetSupportValue1(1.5f);
                       if (c.kept & kKeepsVector) s.SetSupportVector({1.0f, -2.0f, 3.0f});
                       if (c.kept & kKeepsValue3) s.SetSupportValue3(0.5f);
                       if (c.kept & kKeepsValues4And5) {
                         s.SetSupportValue4(0.25f);
                         s.SetSupportValue5(0.125f);
                       }
                       if (c.kind == K::Oneway) s.SetOnewayCode(2);
                       if (c.kind == K::Limitstop) s.SetLimitstopCode(-3);
                     }});
  }
  return trips;
}

}  // namespace tarvex::test
