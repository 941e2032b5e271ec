#include "library_session.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <system_error>

#include "command.h"
#include "model_paths.h"

namespace pipedb {

namespace fs = std::filesystem;

// The library's question is meant for a dialog; the tool answers it from
// the flag and says in its own words what it did.
bool LibrarySession::AnswerOpenAnyway(const char* /*caption*/, const char* /*message*/, void* context) {
  const auto* session = static_cast<const LibrarySession*>(context);
  if (session->openAnyway_)
    std::cerr << "pipedb: the model file cannot be read completely; going on with what could be read\n";
  return session->openAnyway_;
}

LibrarySession::LibrarySession(const OpenOptions& options) : openAnyway_(options.openAnyway) {
  std::error_code error;
  startFolder_ = fs::current_path(error);
  // Without --cnf the name stays empty, and an empty name reads no file.
  std::string cnf = options.cnf.empty() ? std::string() : AbsolutePath(options.cnf).string();
  if (!db_.SetCNFFilename(cnf.c_str())) throw CommandFailure("the configuration file path is too long: " + cnf);
  TarvexSetPromptHandler(&LibrarySession::AnswerOpenAnyway, this);
}

LibrarySession::~LibrarySession() {
  db_.Exit();
  TarvexSetPromptHandler(nullptr, nullptr);
  // Opening moved the current directory into the model's folder.
  std::error_code error;
  if (!startFolder_.empty()) fs::current_path(startFolder_, error);
}

void LibrarySession::Open(const fs::path& model, const fs::path& shownAs) {
  if (!db_.OpenFile(model.c_str()))
    throw CommandFailure((shownAs.empty() ? model : shownAs).string() +
                         ": the model file cannot be read completely; --open-anyway opens it anyway");
}

void LibrarySession::New() { db_.NewFile(); }

void LibrarySession::Save(const fs::path& model) {
  // The library answers only true or false; the reason is the last one the
  // system gave while it wrote.
  errno = 0;
  if (!db_.SaveFile(model.c_str(), false)) {
    int reason = errno;
    throw CommandFailure("cannot write " + model.string() +
                         (reason != 0 ? ": " + std::generic_category().message(reason) : std::string()));
  }
  std::error_code error;
  if (!fs::is_regular_file(model, error)) throw CommandFailure("cannot write " + model.string());
}

const CObjectInventory& LibrarySession::Inventory() { return Objects(); }

CObjectInventory& LibrarySession::Objects() {
  CObjectInventory* inventory = db_.GetAllPipeObjects();
  if (!inventory) throw CommandFailure("the library holds no model");
  return *inventory;
}

}  // namespace pipedb
