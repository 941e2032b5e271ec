#pragma once
// A copy of a model object, made with its class's copy constructor, that
// can be assigned back to the object it was made of with its class's
// assignment: every member the object had, whatever changes it meanwhile.
// For the classes of the library's model; an object of a class of its own
// that a host derived has none.
#include <memory>
#include <optional>

#include "tarvexpipedb/pipe_object.h"

namespace tarvex {

class ObjectCopy {
 public:
  static std::optional<ObjectCopy> Of(CPipeObject& object);

  CPipeObject* Original() const { return original_; }
  // The original takes back every member it had when the copy was made.
  void PutBack() const { putBack_(*original_, *copy_); }

 private:
  using PutBackFunction = void (*)(CPipeObject& original, const CPipeObject& copy);
  ObjectCopy(CPipeObject& original, std::unique_ptr<CPipeObject> copy, PutBackFunction putBack)
      : original_(&original), copy_(std::move(copy)), putBack_(putBack) {}
  template <class Class>
  friend ObjectCopy CopyAs(CPipeObject& object);

  CPipeObject* original_;
  std::unique_ptr<CPipeObject> copy_;
  PutBackFunction putBack_;
};

}  // namespace tarvex
