#include "common/model_session.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <system_error>

#include "common/failures.h"
#include "common/model_paths.h"
#include "common/private_copy.h"
#include "common/shipped_library.h"
#include "library/library_call.h"
#include "store/model_file.h"

namespace pipedb {

namespace fs = std::filesystem;

namespace {
// What the library asks before a save replaces another program's save.
constexpr char kSavedByAnother[] = "was saved by another program since it was opened; save over it?";

// The library's reason names the file it opened (by its path, or by its
// name once the open has moved into its folder): a private copy's is
// "<base>.dbs", which may name another file of the user's, so `shownAs`
// stands in its place.
std::string NamedAs(std::string reason, const fs::path& opened, const fs::path& shownAs) {
  if (shownAs.empty()) return reason;
  for (const std::string& name : {opened.string(), opened.filename().string()})
    if (reason.rfind(name + " ", 0) == 0) return shownAs.string() + reason.substr(name.size());
  return reason;
}
}  // namespace

// The library's question is meant for a dialog; the tool answers it from
// the flag and says in its own words what it did.
bool ModelSession::AnswerOpenAnyway(const char* /*caption*/, const char* message, void* context) {
  auto* session = static_cast<ModelSession*>(context);
  session->question_ = message ? message : "";
  if (session->question_.find(kSavedByAnother) != std::string::npos) return session->replace_;
  if (session->openAnyway_) {
    const std::string& question = session->question_;
    std::string what = question.empty() || question == tarvex::kUnreadableFileMessage
                           ? "the model file cannot be read completely"
                           : AsTheUserNamesIt(question.substr(0, question.find(".  ")));
    std::cerr << "pipedb: " << what << "; going on with what could be read\n";
  }
  return session->openAnyway_;
}

ModelSession::ModelSession(const OpenOptions& options) : openAnyway_(options.openAnyway) {
  std::error_code error;
  startFolder_ = fs::current_path(error);
  // Without --cnf the name stays empty, and an empty name reads no file.
  std::string cnf = options.cnf.empty() ? std::string() : AbsolutePath(options.cnf).string();
  if (!db_.SetCNFFilename(cnf.c_str())) throw CommandFailure("the configuration file path is too long: " + cnf);
  TarvexSetPromptHandler(&ModelSession::AnswerOpenAnyway, this);

  // Paths made absolute: an open moves the current directory.
  fs::path named = options.lib.empty() ? FindShippedLibraryFile().value_or(fs::path()) : AbsolutePath(options.lib);
  if (!options.lib.empty() && !fs::is_regular_file(named, error))
    throw CommandFailure("no such pipe library: " + named.string());
  db_.SetLibFilename(named.c_str());
  const fs::path used = tarvex::PipeLibraryFileInUse(named.c_str());
  library_ = {used, used.empty() ? "" : used != named ? "DUCTORA_LIB" : options.lib.empty() ? "shipped" : "--lib"};
  if (!options.lib.empty() && used != named)
    std::cerr << "pipedb: warning: --lib " << named.string() << " is not used: the setting \"DUCTORA_LIB\" names "
              << used.string() << ", which the library reads first\n";
}

ModelSession::~ModelSession() {
  db_.Exit();
  TarvexSetPromptHandler(nullptr, nullptr);
  // Opening moved the current directory into the model's folder.
  std::error_code error;
  if (!startFolder_.empty()) fs::current_path(startFolder_, error);
}

void ModelSession::Open(const fs::path& model, const fs::path& shownAs) {
  question_.clear();
  if (db_.OpenFile(model.c_str())) return;
  // The question names the file and the reason; it ends in the question
  // that --open-anyway answers.
  if (!question_.empty() && question_ != tarvex::kUnreadableFileMessage) {
    const std::string reason = AsTheUserNamesIt(question_.substr(0, question_.find(".  ")));
    throw Refusal(reason, "--open-anyway opens the model without it");
  }
  // Refused without a question: no model file, or none that can be read
  // without waiting on it.
  if (question_.empty() && *db_.GetOpenProblem())
    throw CommandFailure(AsTheUserNamesIt(NamedAs(db_.GetOpenProblem(), model, shownAs)));
  throw Refusal((shownAs.empty() ? model : shownAs).string() + ": the model file cannot be read completely",
                "--open-anyway opens it anyway");
}

void ModelSession::New() { db_.NewFile(); }

void ModelSession::Save(const fs::path& model, const tarvex::SaveOnDisk& expected, bool replace) {
  replace_ = replace;
  db_.ExpectSave(model.c_str(), expected.exists && expected.number ? static_cast<uint16_t>(*expected.number) : -1);
  if (!db_.SaveFile(model.c_str(), false)) {
    const int error = errno;
    // The library's reason names the file where it is its own (another
    // program's save, a model too large, the keyed database); otherwise the
    // system's reason says it.
    const std::string problem = db_.GetSaveProblem();
    if (error == ECANCELED) throw Refusal(problem, "--force saves over it");
    if (error == EFBIG) throw CommandFailure(problem);
    if (problem.rfind("the keyed database", 0) == 0) throw CommandFailure("cannot write " + model.string() + ": " + problem);
    throw SystemFailure("cannot write " + model.string() + ": " + std::strerror(error), error);
  }
  std::error_code error;
  if (!fs::is_regular_file(model, error)) throw CommandFailure("cannot write " + model.string());
}

const CObjectInventory& ModelSession::Inventory() { return Objects(); }

CObjectInventory& ModelSession::Objects() {
  CObjectInventory* inventory = db_.GetAllPipeObjects();
  if (!inventory) throw CommandFailure("the library holds no model");
  return *inventory;
}

}  // namespace pipedb
