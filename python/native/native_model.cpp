#include "native_model.h"

#include <system_error>

#include "common/failures.h"
#include "common/model_paths.h"
#include "common/model_target.h"
#include "document/model_document.h"
#include "library_call.h"
#include "model_failure.h"
#include "stored/stored_model.h"
#include "tarvexpipedb/pipe_units.h"
#include "warnings/damaged_links.h"
#include "warnings/definition_extras.h"
#include "warnings/save_loss_warnings.h"

namespace tarvexpy {
namespace {

namespace fs = std::filesystem;

void WarnOfLosses(const nlohmann::json& warnings) {
  for (const nlohmann::json& warning : warnings) AddWarning(WarningKind::SaveLoss, warning["message"].get<std::string>());
}

// The model file's problems in one sentence.
std::string Listed(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& problem : problems) text += (text.empty() ? "" : "; ") + problem;
  return text;
}

}  // namespace

std::unique_ptr<NativeModel> NativeModel::Open(const std::string& given, const pipedb::OpenOptions& options) {
  LibraryCall call;
  const fs::path file = pipedb::ExistingModelFile(given);
  const pipedb::StoredModel stored = pipedb::ReadStoredModel(file);
  if (!stored.LooksLikeModel()) throw ModelFailure(FailureKind::NotAModel, file.string() + " is not a model file");
  if (!stored.IsComplete()) {
    if (!options.openAnyway)
      throw ModelFailure(FailureKind::DamagedModel, "the model file " + file.string() + " cannot be read completely (" +
                                                        Listed(stored.problems) +
                                                        "); open_anyway=True opens what can be read");
    for (const std::string& problem : stored.problems) AddWarning(WarningKind::SaveLoss, file.string() + ": " + problem);
  }
  std::unique_ptr<NativeModel> model(new NativeModel(options));
  model->files_ = std::make_unique<pipedb::PrivateCopy>(file);
  pipedb::ModelSession session(options);
  try {
    session.Open(model->files_->Model(), file);
  } catch (const pipedb::Refusal& e) {
    // The file itself could be read: what the library declined is its keyed database.
    throw ModelFailure(stored.IsComplete() ? FailureKind::KeyedDatabase : FailureKind::DamagedModel,
                       e.Reason() + "; open_anyway=True opens the model without it");
  }
  model->db_ = session.Facade();
  model->path_ = file;
  model->openedSave_ = model->db_.GetOpenedSaveNumber();
  WarnOfLosses(pipedb::DamagedLinkWarnings(stored));
  WarnOfLosses(pipedb::DroppedDefinitionExtras(stored, model->Objects()));
  return model;
}

std::unique_ptr<NativeModel> NativeModel::New(int units, const pipedb::OpenOptions& options) {
  LibraryCall call;
  std::unique_ptr<NativeModel> model(new NativeModel(options));
  pipedb::ModelSession session(options);
  session.New();
  model->db_ = session.Facade();
  if (auto* unitSystems = dynamic_cast<CPipeUnits*>(model->Objects().GetObjectById(TarvexPipeDb::kUnitsId, TarvexPipeDb::PipeUnits))) {
    unitSystems->SetInputUnits(static_cast<TarvexPipeDb::TarvexPipeUnits>(units));
    unitSystems->SetOutputUnits(static_cast<TarvexPipeDb::TarvexPipeUnits>(units));
  }
  return model;
}

std::unique_ptr<NativeModel> NativeModel::FromDocument(const pipedb::DocumentJson& document,
                                                       const pipedb::OpenOptions& options) {
  LibraryCall call;
  std::unique_ptr<NativeModel> model(new NativeModel(options));
  pipedb::ModelSession session(options);
  session.New();
  const pipedb::BuiltModel built = pipedb::BuildModel(document, session.Objects());
  model->db_ = session.Facade();
  // As `pipedb convert` takes a document: what the model file cannot hold
  // is refused at its place, what a save drops or changes is warned of.
  const std::vector<pipedb::DocumentLoss> losses =
      pipedb::DocumentLosses(built, model->db_.FindSaveLosses(), pipedb::Refusals::kRefuse);
  for (const pipedb::DocumentLoss& loss : losses)
    if (loss.refused) throw pipedb::DocumentError(loss.pointer, loss.message + "; the model file cannot hold it");
  for (const pipedb::DocumentLoss& loss : losses)
    AddWarning(WarningKind::SaveLoss, loss.pointer.empty() ? loss.message : loss.pointer + ": " + loss.message);
  return model;
}

NativeModel::~NativeModel() {
  LibraryCall call;
  Close();
}

void NativeModel::Close() {
  db_.Exit();
  files_.reset();
  closed_ = true;
}

CObjectInventory& NativeModel::Objects() {
  CObjectInventory* objects = closed_ ? nullptr : db_.GetAllPipeObjects();
  if (!objects) throw ModelFailure(FailureKind::Closed, "the model is closed");
  return *objects;
}

nlohmann::json NativeModel::SaveLosses() {
  LibraryCall call;
  Objects();
  // The report reads the model's header and the pipe library as its file left them.
  LoadOwnState();
  return pipedb::SaveLossWarnings(db_.FindSaveLosses());
}

void NativeModel::LoadOwnState() const {
  LibraryCall call;
  // What the open of the copy says, the open of the model said already.
  QuietStandardError quiet;
  pipedb::ModelSession session(options_);
  LoadState(session);
}

void NativeModel::LoadState(pipedb::ModelSession& session) const {
  if (files_)
    session.Open(files_->Model(), files_->Original());
  else
    session.New();
}

void NativeModel::Save(const std::string& given, bool replace) {
  LibraryCall call;
  Objects();  // a closed model fails here
  const fs::path out = pipedb::AbsolutePath(given);
  std::error_code error;
  const bool itsOwnFile = !path_.empty() && fs::equivalent(out, path_, error);
  // The save the file holds now should be the one the model came from: one
  // that another program made since is replaced only with replace=True.
  tarvex::SaveOnDisk expected{true, openedSave_ >= 0 ? std::optional<int16_t>(static_cast<int16_t>(openedSave_))
                                                     : std::nullopt};
  if (!itsOwnFile) {
    try {
      expected = pipedb::RefuseToReplace(out, replace);
    } catch (const pipedb::Refusal& e) {
      throw ModelFailure(FailureKind::SaveRefused, e.Reason() + "; replace=True replaces it");
    }
    if (replace) pipedb::SetAsideUnreadableKeyedDatabase(out);
  }
  pipedb::ModelSession session(options_);
  LoadState(session);
  WarnOfLosses(pipedb::SaveLossWarnings(db_.FindSaveLosses()));
  // The custom units are not carried by the save; the keyed database and
  // the older format's files are.
  if (files_ && !itsOwnFile)
    pipedb::CopyCompanions(pipedb::ModelBase(files_->Model()), pipedb::ModelBase(out),
                           pipedb::Companions::NotCarriedBySave);
  session.Facade() = db_;
  try {
    session.Save(out, expected, replace);
  } catch (const pipedb::Refusal& e) {
    throw ModelFailure(FailureKind::SaveRefused, e.Reason() + "; replace=True saves over it");
  }
  db_ = session.Facade();
  path_ = out;
  openedSave_ = db_.GetOpenedSaveNumber();
  files_ = std::make_unique<pipedb::PrivateCopy>(out);
}

}  // namespace tarvexpy
