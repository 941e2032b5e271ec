#include "library_session.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <system_error>

#include "command.h"
#include "model_paths.h"

namespace pipedb {

namespace fs = std::filesystem;

bool LibrarySession::AnswerOpenAnyway(const char* /*caption*/, const char* message, void* context) {
  const auto* session = static_cast<const LibrarySession*>(context);
  if (session->openAnyway_) std::cerr << "pipedb: " << message << " Opened anyway (--open-anyway).\n";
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
  if (!db_.SaveFile(model.c_str(), false))
    throw CommandFailure("cannot write " + model.string() + ": " + std::strerror(errno));
  std::error_code error;
  if (!fs::is_regular_file(model, error)) throw CommandFailure("cannot write " + model.string());
}

const CObjectInventory& LibrarySession::Inventory() {
  const CObjectInventory* inventory = db_.GetAllPipeObjects();
  if (!inventory) throw CommandFailure("the library holds no model");
  return *inventory;
}

}  // namespace pipedb
