#include "pcf/pcf_project.h"

#include "common/output.h"
#include "tarvexpipedb/pipe_project.h"

namespace pipedb::pcf {
namespace {

constexpr char kProjectIdentifier[] = "PROJECT-IDENTIFIER";
constexpr char kArea[] = "AREA";
constexpr size_t kTextWidth = CPipeProject::kTextSize - 1;
constexpr size_t kCodeWidth = CPipeProject::kCodeSize - 1;
// The texts that hold "KEYWORD value" lines, in the order they are filled.
constexpr const char* kLineMembers[] = {"text2", "text3", "textBlock", "textBlock", "textBlock"};

std::string Cut(const std::string& text, size_t width) { return text.substr(0, width); }

// The text into a member of `width` characters (the model's texts are
// 8-bit, one byte a character), warning when it is longer.
void Set(DocumentJson& members, const char* member, const std::string& text, size_t width, const Line& line,
         const std::string& what, Warnings& warnings) {
  if (text.size() > width)
    warnings.At(line.at.line, what + " is " + std::to_string(text.size()) + " characters long; the model's project "
                                                                            "text keeps its first " +
                                  std::to_string(width));
  members[member] = Latin1ToUtf8(Cut(text, width));
}

}  // namespace

DocumentJson ProjectMembers(const PcfFile& file, Warnings& warnings) {
  DocumentJson members = DocumentJson::object();
  if (file.pipelineReference)
    Set(members, "text1", file.pipelineReference->value, kTextWidth, *file.pipelineReference, "PIPELINE-REFERENCE",
        warnings);
  size_t lineMember = 0;
  DocumentJson block = DocumentJson::array();
  for (const Line& line : file.pipelineAttributes) {
    if (line.keyword == kProjectIdentifier && !members.contains("code1")) {
      Set(members, "code1", line.value, kCodeWidth, line, kProjectIdentifier, warnings);
    } else if (line.keyword == kArea && !members.contains("code2")) {
      Set(members, "code2", line.value, kCodeWidth, line, kArea, warnings);
    } else if (lineMember < std::size(kLineMembers)) {
      std::string text = line.value.empty() ? line.keyword : line.keyword + " " + line.value;
      const char* member = kLineMembers[lineMember++];
      if (text.size() > kTextWidth)
        warnings.At(line.at.line, Latin1ToUtf8(line.keyword) + " makes a project text of " +
                                      std::to_string(text.size()) + " characters; the model keeps its first " +
                                      std::to_string(kTextWidth));
      if (std::string(member) == "textBlock")
        block.push_back(Latin1ToUtf8(Cut(text, kTextWidth)));
      else
        members[member] = Latin1ToUtf8(Cut(text, kTextWidth));
    } else {
      warnings.NotKept(Latin1ToUtf8(line.keyword) + " of the PIPELINE-REFERENCE", line.at.line,
                       "the model's project texts are full");
    }
  }
  if (!block.empty()) members["textBlock"] = block;
  return members;
}

Pipeline PipelineOf(const CPipeProject& project) {
  Pipeline pipeline;
  pipeline.reference = project.GetText1();
  if (*project.GetCode1()) pipeline.attributes.push_back({kProjectIdentifier, project.GetCode1()});
  if (*project.GetCode2()) pipeline.attributes.push_back({kArea, project.GetCode2()});
  std::vector<std::string> lines = {project.GetText2(), project.GetText3()};
  for (int line = 0; line < CPipeProject::kTextBlockLines; ++line) lines.push_back(project.GetTextBlockLine(line));
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    size_t space = line.find(' ');
    pipeline.attributes.push_back(
        {line.substr(0, space), space == std::string::npos ? std::string() : line.substr(space + 1)});
  }
  return pipeline;
}

}  // namespace pipedb::pcf
