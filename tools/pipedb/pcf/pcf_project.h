#pragma once
// The pipeline reference and its attributes as the model's project texts,
// both ways: the reference is the first text (the title), PROJECT-IDENTIFIER
// and AREA the two codes, and the other attributes "KEYWORD value" lines in
// the second and third texts and the three lines of the text block.
#include <string>
#include <utility>
#include <vector>

#include "document/document_json.h"
#include "pcf/pcf_file.h"
#include "pcf/pcf_warnings.h"

class CPipeProject;

namespace pipedb::pcf {

// The members of the model's PipeProject; what does not fit is warned of.
DocumentJson ProjectMembers(const PcfFile& file, Warnings& warnings);

struct Pipeline {
  std::string reference;
  std::vector<std::pair<std::string, std::string>> attributes;  // keyword, value
};

// The pipeline reference and attributes that a model's project texts hold.
Pipeline PipelineOf(const CPipeProject& project);

}  // namespace pipedb::pcf
