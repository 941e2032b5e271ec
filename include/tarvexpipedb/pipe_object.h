#pragma once
#include <cstdint>

#include "tarvexpipedb/export.h"
#include "tarvexpipedb/pipe_types.h"

// The base of every model object: an id, a short label and a type. The pair
// (type, id) identifies an object within a model and orders the inventory.
class TARVEX_API CPipeObject {
 public:
  static constexpr int kLabelSize = 16;  // 15 characters and a NUL

  explicit CPipeObject(int32_t id = 0);
  CPipeObject(const CPipeObject& other);
  CPipeObject& operator=(const CPipeObject& other);
  virtual ~CPipeObject();

  // True when id, label (exact, case-sensitive) and type are equal. Derived
  // classes call this first, then compare their own members.
  virtual bool IsSameAs(const CPipeObject& other) const;
  // Orders by type, then id, both signed; the label plays no part.
  virtual bool IsLess(const CPipeObject& other) const;

  // Dispatches to the virtual IsSameAs of the object pointed to.
  bool IsSameAs(const CPipeObject* other) const { return IsSameAs(*other); }

  void SetId(int32_t id) { id_ = id; }
  int32_t GetId() const { return id_; }
  const char* GetLabel() const { return label_; }
  // Keeps at most 15 characters; a longer text is cut.
  void SetLabel(const char* text);
  TarvexPipeDb::TarvexPipeTypes GetType() const { return type_; }

  // The ordering of every inventory set: null first, then by type and id
  // as IsLess orders them. A set can also be searched by Key, the (type,
  // id) of an object, without making an object to compare with.
  struct TARVEX_API Less {
    using is_transparent = void;
    struct Key {
      TarvexPipeDb::TarvexPipeTypes type;
      int32_t id;
    };
    bool operator()(const CPipeObject* left, const CPipeObject* right) const {
      if (left == nullptr || right == nullptr) return left == nullptr && right != nullptr;
      return Before(left->type_, left->id_, right->type_, right->id_);
    }
    bool operator()(const CPipeObject* left, const Key& right) const {
      return left == nullptr || Before(left->type_, left->id_, right.type, right.id);
    }
    bool operator()(const Key& left, const CPipeObject* right) const {
      return right != nullptr && Before(left.type, left.id, right->type_, right->id_);
    }

   private:
    static bool Before(int32_t leftType, int32_t leftId, int32_t rightType, int32_t rightId) {
      return leftType != rightType ? leftType < rightType : leftId < rightId;
    }
  };

 protected:
  // Derived constructors fix their type here; there is no public setter.
  void SetType(TarvexPipeDb::TarvexPipeTypes type) { type_ = type; }

 private:
  int32_t id_;
  char label_[kLabelSize];
  TarvexPipeDb::TarvexPipeTypes type_;
};

// A stack-allocated probe for finding an object by (type, id) in a set.
struct TARVEX_API _CPipeObjectIdTypeKey : public CPipeObject {
  _CPipeObjectIdTypeKey(int32_t id, TarvexPipeDb::TarvexPipeTypes type);
  ~_CPipeObjectIdTypeKey() override;
};
