#pragma once
// The model a reading command works on, through the library as any host
// has it, whichever form the user named: a model file (.dbs, .bak) is
// opened from a private copy; a model document (.json) is made into a new
// model and saved in a private folder, so that the store holds what the
// save makes of it. No file of the user's changes.
#include <filesystem>
#include <optional>
#include <string>

#include "commands/options.h"
#include "common/model_session.h"
#include "common/private_copy.h"
#include "document/model_document.h"

class CObjectInventory;

namespace pipedb {

// Makes the document's objects in a new model of the session, its sections
// by name from the session's pipe library; CommandFailure naming the file
// and the JSON pointer of a fault. The caller tells what a save loses.
BuiltModel MakeModelOfDocument(const std::filesystem::path& file, const DocumentJson& document, ModelSession& session);

// What a document's model is once saved.
enum class DocumentModel {
  kAsMade,    // the objects as the document made them (all of them, even those the save drops)
  kReopened,  // the saved model opened again: what opening a model file gives
};

class ModelInHand {
 public:
  // CommandFailure when the file is missing, is no model, or is a document
  // with a fault (naming its JSON pointer); a document's warnings of what a
  // save does not keep go to standard error.
  ModelInHand(const std::string& given, const OpenOptions& options,
              DocumentModel documentModel = DocumentModel::kAsMade);
  ModelInHand(const ModelInHand&) = delete;
  ModelInHand& operator=(const ModelInHand&) = delete;

  // The file as the user named it, absolute.
  const std::filesystem::path& File() const { return file_; }
  const CObjectInventory& Inventory() { return session_.Inventory(); }

 private:
  // A folder removed with everything in it when the model is closed.
  struct OwnFolder {
    std::filesystem::path path;
    OwnFolder() = default;
    OwnFolder(const OwnFolder&) = delete;
    OwnFolder& operator=(const OwnFolder&) = delete;
    ~OwnFolder();
  };

  std::filesystem::path file_;
  // Both outlive the session, which closes the model in them first.
  OwnFolder documentFolder_;  // where a document's model was saved
  std::optional<PrivateCopy> copy_;
  ModelSession session_;
};

}  // namespace pipedb
