#pragma once
// What `pipedb check` finds wrong with a model: one problem a line, naming
// the record it concerns (0 when it concerns the file, its header or its
// keyed database as a whole).
#include <string>
#include <vector>

namespace pipedb {

struct Problem {
  int record = 0;
  // In UTF-8: file names as they are, the model's texts (labels, names)
  // turned from Latin-1.
  std::string message;
  // Not a fault but worth knowing: what files of earlier generations lack
  // and an open makes up for (a model with load cases and no keyed
  // database, whose records then give the values).
  bool note = false;
};

using Problems = std::vector<Problem>;

}  // namespace pipedb
