#include "tarvexpipedb/pipe_object.h"

#include <cstring>

#include "objects/fixed_text.h"

CPipeObject::CPipeObject(int32_t id) : id_(id), label_{}, type_(static_cast<TarvexPipeDb::TarvexPipeTypes>(0)) {}

CPipeObject::CPipeObject(const CPipeObject& other) : id_(other.id_), type_(other.type_) {
  std::memcpy(label_, other.label_, kLabelSize);
  tarvex::CopyTextCuts(other, *this);
}

CPipeObject& CPipeObject::operator=(const CPipeObject& other) {
  id_ = other.id_;
  std::memcpy(label_, other.label_, kLabelSize);
  type_ = other.type_;
  tarvex::CopyTextCuts(other, *this);
  return *this;
}

CPipeObject::~CPipeObject() { tarvex::ForgetTextCuts(*this); }

bool CPipeObject::IsSameAs(const CPipeObject& other) const {
  return id_ == other.id_ && type_ == other.type_ && std::strcmp(label_, other.label_) == 0;
}

bool CPipeObject::IsLess(const CPipeObject& other) const {
  if (type_ != other.type_) return type_ < other.type_;
  return id_ < other.id_;
}

void CPipeObject::SetLabel(const char* text) { tarvex::SetMemberText(*this, "label", label_, text); }

_CPipeObjectIdTypeKey::_CPipeObjectIdTypeKey(int32_t id, TarvexPipeDb::TarvexPipeTypes type) : CPipeObject(id) {
  SetType(type);
}

_CPipeObjectIdTypeKey::~_CPipeObjectIdTypeKey() = default;
