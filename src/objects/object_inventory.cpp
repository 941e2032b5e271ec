#include "tarvexpipedb/object_inventory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>

#include "objects/dump_file.h"
#include "objects/extra_data_index.h"
#include "objects/extra_data_subtype.h"
#include "objects/numbered_label.h"
#include "objects/object_factory.h"
#include "text/matching.h"

using namespace TarvexPipeDb;

namespace {

constexpr size_t kDumpRuleWidth = 38;

// Types 8, 9, 10 and 12 have sets of their own.
bool HasOwnSet(TarvexPipeTypes type) {
  return type == PipeDef || type == PipeMaterial || type == PipeLoad || type == PipeExtraData;
}

bool LabelMatches(const CPipeObject* object, const char* label) {
  return tarvex::EqualIgnoringCase(object->GetLabel(), label);
}

void DeleteAll(CObjectInventory::ObjectSet& set) {
  for (CPipeObject* object : set) delete object;
  set.clear();
}

}  // namespace

CObjectInventory::CObjectInventory() { tarvex::StartExtraDataIndex(*this); }

CObjectInventory::~CObjectInventory() {
  DeleteAll(general_);
  DeleteAll(definitions_);
  DeleteAll(materials_);
  DeleteAll(loads_);
  DeleteAll(extraData_);
  tarvex::ForgetExtraDataIndex(*this);
}

CObjectInventory::ObjectSet& CObjectInventory::SetFor(TarvexPipeTypes type) {
  return const_cast<ObjectSet&>(static_cast<const CObjectInventory*>(this)->SetFor(type));
}

const CObjectInventory::ObjectSet& CObjectInventory::SetFor(TarvexPipeTypes type) const {
  switch (type) {
    case PipeDef: return definitions_;
    case PipeMaterial: return materials_;
    case PipeLoad: return loads_;
    case PipeExtraData: return extraData_;
    default: return general_;
  }
}

CObjectInventory::const_iterator CObjectInventory::Find(int32_t id, TarvexPipeTypes type) const {
  return SetFor(type).find(CPipeObject::Less::Key{type, id});
}

bool CObjectInventory::AddObject(CPipeObject* object) {
  if (object == nullptr) return false;
  const bool added = SetFor(object->GetType()).insert(object).second;
  if (added && &SetFor(object->GetType()) == &extraData_) tarvex::IndexExtraData(*this, *object);
  return added;
}

CPipeObject* CObjectInventory::AddOrDiscard(CPipeObject* made) {
  if (made == nullptr || AddObject(made)) return made;
  // An object that the inventory does not hold would belong to no one.
  delete made;
  return nullptr;
}

CPipeObject* CObjectInventory::CreateNewObject(TarvexPipeTypes type, int32_t id, TarvexPipeTypes subtype) {
  if (type == PipeExtraData) return CreateExtraData(subtype);
  CPipeObject* made = AddOrDiscard(tarvex::MakeNewObject(type, id));
  if (made != nullptr && type == PipeMaterial) newMaterial_ = 1;
  return made;
}

CPipeObject* CObjectInventory::CreateExtraData(TarvexPipeTypes subtype) {
  // The count of the kind and its most recent item (the highest id).
  const tarvex::ExtraDataOfKind sameKind = tarvex::IndexedExtraData(*this, subtype);
  const CPipeObject* latest = sameKind.highestId ? GetObjectById(*sameKind.highestId, PipeExtraData) : nullptr;
  // A harmonic excitation needs the harmonic settings it refers to.
  if (subtype == PipeHarmonic && !HoldsAnyOfType(PipeHarmonicUser)) return nullptr;
  CPipeObject* made = tarvex::MakeNewExtraData(subtype, latest);
  if (made == nullptr) return nullptr;
  tarvex::SetNumberedLabel(*made, "", sameKind.count + 1);
  made->SetId(NextFreeExtraDataId());
  return AddOrDiscard(made);
}

// The count of element data plus one, or the next id above it that is free
// when removals have left that one in use.
int32_t CObjectInventory::NextFreeExtraDataId() const {
  int32_t id = static_cast<int32_t>(extraData_.size()) + 1;
  while (Find(id, PipeExtraData) != extraData_.end()) ++id;
  return id;
}

bool CObjectInventory::HoldsAnyOfType(TarvexPipeTypes type) const {
  const ObjectSet& set = SetFor(type);
  auto at = set.lower_bound(CPipeObject::Less::Key{type, std::numeric_limits<int32_t>::min()});
  return at != set.end() && (*at)->GetType() == type;
}

void CObjectInventory::UpdatePipeObject(CPipeObject* object) {
  if (object == nullptr) return;
  ObjectSet& set = SetFor(object->GetType());
  auto held = set.find(object);
  if (held == set.end()) throw std::out_of_range("CObjectInventory::UpdatePipeObject: object not held");
  CPipeObject* replaced = *held;
  set.erase(held);
  set.insert(object);
  if (&set == &extraData_) {
    tarvex::UnindexExtraData(*this, *replaced);
    tarvex::IndexExtraData(*this, *object);
  }
  if (replaced != object) delete replaced;
}

bool CObjectInventory::RemoveObject(TarvexPipeTypes type, int32_t id) {
  auto held = Find(id, type);
  if (held == SetFor(type).end()) return false;
  CPipeObject* removed = *held;
  SetFor(type).erase(held);
  if (&SetFor(type) == &extraData_) tarvex::UnindexExtraData(*this, *removed);
  delete removed;
  return true;
}

CPipeObject* CObjectInventory::GetObjectById(int32_t id, TarvexPipeTypes type) const {
  auto held = Find(id, type);
  return held == SetFor(type).end() ? nullptr : *held;
}

bool CObjectInventory::DoesObjectExistById(int32_t id, TarvexPipeTypes type) const {
  return GetObjectById(id, type) != nullptr;
}

const char* CObjectInventory::GetLabelById(int32_t id, TarvexPipeTypes type) const {
  const CPipeObject* held = GetObjectById(id, type);
  return held == nullptr ? "" : held->GetLabel();
}

bool CObjectInventory::DoesObjectExistByLabel(const char* label, TarvexPipeTypes type) const {
  for (const CPipeObject* object : SetFor(type)) {
    if (LabelMatches(object, label)) return true;
  }
  return false;
}

int32_t CObjectInventory::GetIdByLabel(const char* label, TarvexPipeTypes type, TarvexPipeTypes subtype) const {
  for (const CPipeObject* object : SetFor(type)) {
    if (object->GetType() != type || !LabelMatches(object, label)) continue;
    if (type == PipeExtraData && tarvex::ExtraDataSubType(*object) != subtype) continue;
    return object->GetId();
  }
  return 0;
}

int32_t CObjectInventory::GetFirstIdOfLabelMatch(const char* label, TarvexPipeTypes type) const {
  if (HasOwnSet(type)) return 0;
  return GetIdByLabel(label, type, static_cast<TarvexPipeTypes>(0));
}

int32_t CObjectInventory::GetNextIdOfLabelMatch(const char* label, int32_t id, TarvexPipeTypes type) const {
  if (HasOwnSet(type)) return 0;
  auto at = Find(id, type);
  if (at == general_.end()) return 0;
  for (++at; at != general_.end() && (*at)->GetType() == type; ++at) {
    if (LabelMatches(*at, label)) return (*at)->GetId();
  }
  return 0;
}

int32_t CObjectInventory::GetCountByType(TarvexPipeTypes type) const {
  if (HasOwnSet(type)) return static_cast<int32_t>(SetFor(type).size());
  int32_t count = 0;
  for (const CPipeObject* object : general_) count += object->GetType() == type ? 1 : 0;
  return count;
}

int32_t CObjectInventory::GetCountBySubType(TarvexPipeTypes subtype) const {
  return tarvex::IndexedExtraData(*this, subtype).count;
}

void CObjectInventory::DumpPipeObjects() const {
  std::filesystem::path path = tarvex::DumpFilePath();
  if (path.empty()) return;
  // The file keeps its name, but no link planted there is followed, and
  // only a regular file of this user's is appended to (the temporary folder
  // is shared: another user's file there would receive the listing); one
  // made now is the user's alone.
  const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) return;
  struct stat status;
  const bool ours = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid();
  std::FILE* file = ours ? fdopen(fd, "a") : nullptr;
  if (file == nullptr) {
    close(fd);
    return;
  }
  std::fputs((std::string(kDumpRuleWidth, '-') + "\n").c_str(), file);
  for (const CPipeObject* object : general_) {
    std::fprintf(file, "Object %d is Type %d and Label %s\n", object->GetId(), static_cast<int>(object->GetType()),
                 object->GetLabel());
  }
  std::fclose(file);
}
