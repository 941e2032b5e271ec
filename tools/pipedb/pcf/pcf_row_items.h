#pragma once
// The element data of the rows made from a PCF: valves and flanges (and
// their weights) on the element they make, a reducer on the row where it
// starts, a tee at its centre, supports at their point, and caps and blind
// flanges at the end they close. A row holds three items; more are warned
// of.
#include <optional>
#include <string>
#include <vector>

#include "document/document_json.h"
#include "pcf/pcf_file.h"
#include "pcf/pcf_runs.h"
#include "pcf/pcf_units.h"
#include "pcf/pcf_warnings.h"

namespace pipedb::pcf {

class RowItems {
 public:
  RowItems(const PcfFile& file, const UnitFactors& factors, Warnings& warnings)
      : file_(file), factors_(factors), warnings_(warnings) {}

  // The document ids of the items of row `r` of the plan, in slot order.
  std::vector<int> OfRow(const Network& network, const RunPlan& plan, size_t r);
  // The items made so far, as document objects.
  std::vector<DocumentJson>& Objects() { return objects_; }

 private:
  struct Candidate {
    std::string subtype;  // "PipeValve", ...
    std::string label;
    DocumentJson members;
    int line;
    std::string what;  // "the valve of VALVE at line 12"
  };

  void Add(std::vector<Candidate>& items, const Component& component, const char* subtype, DocumentJson members,
           std::string label);
  void Weight(std::vector<Candidate>& items, const Component& component, const char* location);
  void Reducer(std::vector<Candidate>& items, const Component& component);
  void Support(std::vector<Candidate>& items, const Component& component, const char* location = nullptr);
  std::string SkeyLabel(const Component& component);
  // The WEIGHT in the model's unit; nothing when there is none to take.
  std::optional<double> WeightOf(const Component& component);

  const PcfFile& file_;
  const UnitFactors& factors_;
  Warnings& warnings_;
  std::vector<DocumentJson> objects_;
};

}  // namespace pipedb::pcf
