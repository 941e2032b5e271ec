#pragma once
// What an import or export does not take as it is, each with the lines of
// the PCF it concerns. Things that a file repeats on every component (an
// attribute the model has no place for, a kind of component it skips) are
// gathered into one warning that lists their lines, so that a real file's
// warnings stay readable; everything else is a warning of its own.
#include <map>
#include <string>
#include <vector>

#include "document/document_json.h"

namespace pipedb::pcf {

class Warnings {
 public:
  // A warning about the lines given (the first is where it is shown).
  void At(std::vector<int> lines, std::string message);
  void At(int line, std::string message) { At(std::vector<int>{line}, std::move(message)); }
  // A warning without a line (of a whole model or file).
  void Whole(std::string message) { At(std::vector<int>{}, std::move(message)); }
  // One of the things `what` ("SKEY of ELBOW") that are not kept for the
  // reason `why`; all lines of one `what` make one warning.
  void NotKept(const std::string& what, int line, const std::string& why);

  // {"kind": "pcf", "lines": [...], "message": "FILE:LINE: ..."} for each, in
  // the order of their first lines (those without a line first); `file` is
  // the name shown before the line.
  DocumentJson Json(const std::string& file) const;
  size_t Count() const { return warnings_.size() + notKept_.size(); }

 private:
  struct Warning {
    std::vector<int> lines;
    std::string message;
  };
  std::vector<Warning> warnings_;
  std::map<std::string, Warning> notKept_;  // by `what`
};

// "12, 40 and 77", or the first few and how many more.
std::string ListedLines(const std::vector<int>& lines);
// "line 12", "lines 12 and 40".
std::string AtLines(const std::vector<int>& lines);

}  // namespace pipedb::pcf
