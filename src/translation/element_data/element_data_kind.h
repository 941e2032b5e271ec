#pragma once
// The catalogue of element-data kinds: for each kind of item a row can carry,
// how its record and its object translate into each other.
//
// One catalogue row per kind (ElementDataKind):
//   recordType         type byte of the item's element-data record (10 for a displacement)
//   subType            subtype of its object (PipeDispl)
//   make()             a new object of the kind's class with its defaults
//   read(rec, obj)     the kind's fields of the record into an object made by make();
//                      the framework gives it its id and label afterwards
//   write(obj, rec)    the kind's fields into a zeroed record whose type byte and
//                      owner link the framework has already set; takes and fills
//                      the kind's continuation records. Returns whether the item's
//                      label is to be stored (false: no name record is made).
//   holds(obj)         whether an object is of the kind's class (an object may
//                      carry a subtype without being of the class it names)
//   nameLink           where the record keeps the index of its name record
//   legacyNameLink     the byte that may name a legacy name record
//   continuationLinks  the words naming the continuation records, in the order
//                      FreeElementDataSubRecords frees them
//
// A kind is written with typed functions and turned into a row by MakeKind:
//
//   void ReadDisplacement(RecordView record, CPipeDispl& displ);
//   bool WriteDisplacement(CPipeDispl& displ, RecordView record);
//   constexpr ElementDataKind kDisplacementKind = MakeKind<CPipeDispl, ReadDisplacement,
//       WriteDisplacement>(10, PipeDispl, NameLinkPlace::Split(17), kLegacyNameLinkByte1,
//       ContinuationLinks{3, {18, 20, 22}});
//
// Each family's translation source publishes its rows (RestraintKinds() in
// restraints.cpp); a new family declares its function beside
// RestraintKinds() below and is listed in Catalogue() of
// element_data_catalogue.cpp, which joins the families.
// The fields every kind uses (number fields, stiffness texts, short texts,
// continuation records) are in element_data_fields.h.
#include <array>
#include <memory>
#include <span>

#include "store/record.h"
#include "tarvexpipedb/pipe_extra_data.h"
#include "tarvexpipedb/pipe_types.h"

namespace tarvex {

// Where an element-data record keeps its name link.
struct NameLinkPlace {
  enum class Where : uint8_t {
    kWord,                // a word of the record at `offset`
    kSplit,               // low byte in byte 1, high byte at `offset` (types 10, 11)
    kWordInLinkedRecord,  // a word at `offset` of the record named by the word at `via`
  };
  Where where;
  int offset;
  int via = 0;

  static constexpr NameLinkPlace Word(int offset) { return {Where::kWord, offset}; }
  static constexpr NameLinkPlace Split(int highByte) { return {Where::kSplit, highByte}; }
  static constexpr NameLinkPlace InLinkedRecord(int via, int offset) {
    return {Where::kWordInLinkedRecord, offset, via};
  }
};

// The legacy name link is byte 1 for every kind but the support (byte 75).
inline constexpr int kLegacyNameLinkByte1 = 1;

// Words of an element-data record that name its continuation records.
struct ContinuationLinks {
  int count = 0;
  std::array<int, 3> offsets{};

  std::span<const int> Offsets() const { return {offsets.data(), static_cast<size_t>(count)}; }
};

struct ElementDataKind {
  int recordType;
  TarvexPipeDb::TarvexPipeTypes subType;
  std::unique_ptr<CPipeExtraData> (*make)();
  void (*read)(RecordView record, CPipeExtraData& object);
  bool (*write)(CPipeExtraData& object, RecordView record);
  bool (*holds)(const CPipeExtraData& object);
  NameLinkPlace nameLink;
  int legacyNameLink;
  ContinuationLinks continuationLinks;
};

// A catalogue row from a kind's typed reader and writer. The framework calls
// `read` only with objects from `make`, and `write` only with objects that
// `holds` accepts, so the casts below are sound.
template <class Object, void (*Read)(RecordView, Object&), bool (*Write)(Object&, RecordView)>
constexpr ElementDataKind MakeKind(int recordType, TarvexPipeDb::TarvexPipeTypes subType,
                                   NameLinkPlace nameLink, int legacyNameLink,
                                   ContinuationLinks continuationLinks = {}) {
  return ElementDataKind{
      recordType,
      subType,
      []() -> std::unique_ptr<CPipeExtraData> { return std::make_unique<Object>(); },
      [](RecordView record, CPipeExtraData& object) { Read(record, static_cast<Object&>(object)); },
      [](CPipeExtraData& object, RecordView record) { return Write(static_cast<Object&>(object), record); },
      [](const CPipeExtraData& object) { return dynamic_cast<const Object*>(&object) != nullptr; },
      nameLink,
      legacyNameLink,
      continuationLinks,
  };
}

// The kind whose records carry this type byte, or null.
const ElementDataKind* FindKindByRecordType(int recordType);
// The kind of this subtype, or null.
const ElementDataKind* FindKindBySubType(TarvexPipeDb::TarvexPipeTypes subType);
// The kind of the object's subtype, when the object is of that kind's class.
const ElementDataKind* FindKindOfObject(const CPipeExtraData& object);
// Every kind of the catalogue.
std::span<const ElementDataKind* const> AllElementDataKinds();

// The families of kinds, each defined beside its translation.
std::span<const ElementDataKind> RestraintKinds();
std::span<const ElementDataKind> FittingKinds();
std::span<const ElementDataKind> ElementLoadKinds();

}  // namespace tarvex
