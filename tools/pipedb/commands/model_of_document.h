#pragma once
// A new model made from a model document file, as `convert` and the
// commands that show a document (rows, lint, diff) make it.
#include <filesystem>

#include "common/model_session.h"
#include "warnings/save_loss_warnings.h"

namespace pipedb {

// Reads the document at `file` and makes its objects in the session's new
// model; then tells, at the document's places, what saving it would not
// keep, refusing (with Refusals::kRefuse) what the model file cannot hold.
// CommandFailure naming the file for a document that cannot be read or has
// a fault.
void MakeModelOfDocument(const std::filesystem::path& file, ModelSession& session, Refusals refusals);

}  // namespace pipedb
