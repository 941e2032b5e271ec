#pragma once
// Failures of the package's own, beside those of the tool's code (a
// document's fault, a member's value, a failure the system gave the reason
// for): each becomes its class of the package's exceptions.
#include <stdexcept>
#include <string>

namespace tarvexpy {

enum class FailureKind {
  NotAModel,      // the file is not a model file
  DamagedModel,   // the model file cannot be read completely
  KeyedDatabase,  // the keyed database cannot be read, or belongs to another save
  SaveRefused,    // the save was refused, for the reason given
  Closed,         // the model was closed
  Other,          // anything else the package refuses to do, said in words
};

class ModelFailure : public std::runtime_error {
 public:
  ModelFailure(FailureKind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
  FailureKind Kind() const { return kind_; }

 private:
  FailureKind kind_;
};

}  // namespace tarvexpy
