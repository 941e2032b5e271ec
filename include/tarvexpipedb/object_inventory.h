#pragma once
#include <cstdint>
#include <set>

#include "tarvexpipedb/export.h"
#include "tarvexpipedb/pipe_object.h"
#include "tarvexpipedb/pipe_types.h"

// Owns every object of one open model and answers lookups by (id, type),
// by label and by counting. Objects live in five sets ordered by type and
// id: definitions (8), materials (9), load cases (10) and element data (12)
// each in their own, every other type in the general set. Every operation
// that takes a type looks only in the set that the type selects.
//
// Label lookups compare whole labels, ASCII case-insensitively, and walk the
// selected set in order each time, so a caller may relabel a held object in
// place. An inventory is not copyable: it owns its objects, and two
// inventories holding the same pointers would both delete them.
class TARVEX_API CObjectInventory {
 public:
  using ObjectSet = std::set<CPipeObject*, CPipeObject::Less>;
  using iterator = ObjectSet::iterator;
  using const_iterator = ObjectSet::const_iterator;

  CObjectInventory();
  CObjectInventory(const CObjectInventory&) = delete;
  CObjectInventory& operator=(const CObjectInventory&) = delete;
  // Deletes every held object.
  virtual ~CObjectInventory();

  // Takes the object over and returns true, unless it is null or its set
  // already holds one with the same type and id: then nothing changes and the
  // object stays the caller's.
  bool AddObject(CPipeObject* object);

  // Makes, labels and adds a default object of the class that the type names
  // (for type 12, the class that the subtype names), and returns it; the
  // returned object is always held. Null for a type or subtype that is not
  // made here (the singletons of types 1 to 5 among them), for a harmonic
  // excitation while there are no harmonic settings, and when an object
  // with the same type and id is already held. New element data copy the
  // most recent one of their subtype and get the next free id from the count
  // of element data plus one; `id` is then ignored.
  CPipeObject* CreateNewObject(TarvexPipeDb::TarvexPipeTypes type, int32_t id,
                               TarvexPipeDb::TarvexPipeTypes subtype = TarvexPipeDb::NoSubType);

  // Replaces the held object of the same type and id by `object`, which the
  // inventory then owns; the replaced one is deleted unless it is `object`
  // itself. Throws std::out_of_range when no such object is held (nothing
  // changes, `object` stays the caller's). Null does nothing.
  void UpdatePipeObject(CPipeObject* object);
  // Deletes the held object of that type and id; false when there is none.
  bool RemoveObject(TarvexPipeDb::TarvexPipeTypes type, int32_t id);

  CPipeObject* GetObjectById(int32_t id, TarvexPipeDb::TarvexPipeTypes type) const;
  bool DoesObjectExistById(int32_t id, TarvexPipeDb::TarvexPipeTypes type) const;
  // The held object's label, or "" when there is none.
  const char* GetLabelById(int32_t id, TarvexPipeDb::TarvexPipeTypes type) const;

  // True when any object of the selected set bears the label, whatever its
  // type: for a general-set type every object of the general set counts.
  bool DoesObjectExistByLabel(const char* label, TarvexPipeDb::TarvexPipeTypes type) const;
  // The lowest id of that type bearing the label, or 0; for type 12 the
  // subtype must match too, for other types it is ignored.
  int32_t GetIdByLabel(const char* label, TarvexPipeDb::TarvexPipeTypes type,
                       TarvexPipeDb::TarvexPipeTypes subtype) const;
  // Enumerate the ids of one general-set type bearing a label, ascending:
  // the first call gives the lowest, each further call is given the id the
  // previous one returned, and 0 ends. Both give 0 for types 8, 9, 10, 12.
  int32_t GetFirstIdOfLabelMatch(const char* label, TarvexPipeDb::TarvexPipeTypes type) const;
  int32_t GetNextIdOfLabelMatch(const char* label, int32_t id, TarvexPipeDb::TarvexPipeTypes type) const;

  // For types 8, 9, 10 and 12 the size of their set (12: every subtype);
  // otherwise the number of objects of exactly that type.
  int32_t GetCountByType(TarvexPipeDb::TarvexPipeTypes type) const;
  int32_t GetCountBySubType(TarvexPipeDb::TarvexPipeTypes subtype) const;

  // 1 once CreateNewObject has made a material, until reset.
  int32_t IsNewMaterialLabel() const { return newMaterial_; }
  void ReSetNewMaterialLabel() { newMaterial_ = 0; }

  // The general set only, in (type, id) order.
  iterator Begin() { return general_.begin(); }
  iterator End() { return general_.end(); }
  const_iterator Begin() const { return general_.begin(); }
  const_iterator End() const { return general_.end(); }
  // The set that `type` selects, read-only, in (type, id) order: the
  // definitions, materials, load cases or element data for 8, 9, 10 and 12,
  // the general set for any other type. The one way to walk the four sets
  // that Begin and End leave out.
  const_iterator Begin(TarvexPipeDb::TarvexPipeTypes type) const { return SetFor(type).begin(); }
  const_iterator End(TarvexPipeDb::TarvexPipeTypes type) const { return SetFor(type).end(); }

  // Appends a listing of the general set to the dump file (the setting
  // "TARVEX_DUMP", else db.out in the system's temporary folder); writes
  // nothing when the file cannot be opened.
  void DumpPipeObjects() const;

 private:
  ObjectSet& SetFor(TarvexPipeDb::TarvexPipeTypes type);
  const ObjectSet& SetFor(TarvexPipeDb::TarvexPipeTypes type) const;
  const_iterator Find(int32_t id, TarvexPipeDb::TarvexPipeTypes type) const;
  bool HoldsAnyOfType(TarvexPipeDb::TarvexPipeTypes type) const;
  CPipeObject* CreateExtraData(TarvexPipeDb::TarvexPipeTypes subtype);
  int32_t NextFreeExtraDataId() const;
  CPipeObject* AddOrDiscard(CPipeObject* made);

  ObjectSet general_;
  ObjectSet definitions_;
  ObjectSet materials_;
  ObjectSet loads_;
  ObjectSet extraData_;
  int32_t newMaterial_ = 0;
};
