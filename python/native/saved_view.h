#pragma once
// What a Model's objects make once saved, without saving them where the
// model's files are and without touching the objects themselves: a copy of
// the objects (made through the model's document, as `pipedb convert`
// makes a model of a document) saved into a private temporary folder, and
// so loaded into the library as the save left it. The points, the picture
// and the check of a model that has no file of its own are read from it.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/model_session.h"
#include "geometry/vector3.h"
#include "native_model.h"

namespace tarvexpy {

class SavedView {
 public:
  explicit SavedView(NativeModel& model);
  ~SavedView();
  SavedView(const SavedView&) = delete;
  SavedView& operator=(const SavedView&) = delete;

  const std::filesystem::path& File() const { return file_; }
  const CObjectInventory& Objects() { return session_.Inventory(); }

 private:
  std::filesystem::path folder_;
  pipedb::ModelSession session_;
  std::filesystem::path file_;
};

// The resolved point of each position, as the save computes it: nothing
// for a comment, or a row the save removes as empty.
struct PositionPoint {
  int position;
  std::optional<tarvex::Vec3> point;
};
std::vector<PositionPoint> SavedPoints(NativeModel& model);

// The SVG picture that `pipedb plot` draws of the saved model; `view` is
// one of "iso", "top", "front", "side".
std::string SavedPicture(NativeModel& model, const std::string& view, bool labels);

// The rows table of `pipedb rows --json` of the saved model: its "rows".
pipedb::DocumentJson SavedRowsTable(NativeModel& model);
// The findings of `pipedb lint --json` of the saved model.
pipedb::DocumentJson SavedFindings(NativeModel& model);

// The problems `pipedb check` finds in the model's file, or, for a model
// that has none, in the file its save would write.
pipedb::DocumentJson FileProblems(NativeModel& model);
// ... in a file on disk.
pipedb::DocumentJson FileProblems(const std::string& path);

}  // namespace tarvexpy
