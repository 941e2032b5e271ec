// The picture commands as a user meets them: what they say when the model
// or the command line is wrong, and that the model's texts reach the
// pictures as text, never as markup (a label or title that holds HTML).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library_model.h"
#include "support/temp_folder.h"

namespace pipedb::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A model whose project title and row labels hold markup.
fs::path MarkupModel(const tarvex::testing::TempFolder& folder) {
  json objects = json::array({
      {{"typeName", "PipeProject"}, {"members", {{"text1", "</script><b>&amp;"}}}},
      {{"typeName", "PipeRow"}, {"id", 1}, {"label", "<i>"}, {"members", {{"kind", "From"}, {"coord1", "0"}, {"coord2", "0"}, {"coord3", "0"}}}},
      {{"typeName", "PipeRow"}, {"id", 2}, {"label", "a&b"}, {"members", {{"kind", "To"}, {"coord1", "10"}, {"coord2", "0"}, {"coord3", "0"}}}},
  });
  fs::path document = folder / "markup.json", model = folder / "markup.dbs";
  tarvex::testing::WriteFile(document, json{{"formatVersion", 1}, {"objects", objects}}.dump());
  RunResult run = RunPipedb({"convert", document.string(), model.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  return model;
}

TEST(PictureCommands, AWrongModelOrCommandLineSaysSo) {
  tarvex::testing::TempFolder folder;
  const std::string model = MarkupModel(folder).string(), out = (folder / "out").string();
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string said;
  };
  const Case cases[] = {
      {{"view", (folder / "missing.dbs").string(), "-o", out + ".html"}, 1, "no such model file"},
      {{"plot", (folder / "missing.dbs").string(), "-o", out + ".svg"}, 1, "no such model file"},
      {{"view", model}, 2, "--output"},
      {{"plot", model, "-o", out + ".svg", "--view", "perspective"}, 2, "perspective"},
      {{"view", model, "-o", (folder / "no-folder" / "page.html").string()}, 1, "page.html"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args.back());
    RunResult run = RunPipedb(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
  }
}

TEST(PictureCommands, TheModelsTextsAreTextInBothPictures) {
  tarvex::testing::TempFolder folder;
  const fs::path model = MarkupModel(folder), page = folder / "page.html", svg = folder / "picture.svg";
  ASSERT_EQ(RunPipedb({"view", model.string(), "-o", page.string()}).status, 0);
  ASSERT_EQ(RunPipedb({"plot", model.string(), "-o", svg.string(), "--labels"}).status, 0);

  const std::string html = tarvex::testing::ReadFile(page);
  for (const char* markup : {"</script><b>", "<i>", "a&b"}) {
    SCOPED_TRACE(markup);
    EXPECT_EQ(html.find(markup), std::string::npos);
  }
  // The title as text, and the scene's JSON giving the texts back as they are.
  EXPECT_NE(html.find("<title>&lt;/script&gt;&lt;b&gt;&amp;amp;</title>"), std::string::npos);
  const std::string open = "<script type=\"application/json\" id=\"pipedb-scene\">";
  size_t start = html.find(open) + open.size();
  json scene = json::parse(html.substr(start, html.find("</script>", start) - start));
  EXPECT_EQ(scene["model"]["title"], "</script><b>&amp;");
  EXPECT_TRUE(scene["points"].contains("<i>"));
  EXPECT_TRUE(scene["points"].contains("a&b"));

  const std::string picture = tarvex::testing::ReadFile(svg);
  EXPECT_EQ(picture.find("<i>"), std::string::npos);
  EXPECT_NE(picture.find(">&lt;i&gt;</text>"), std::string::npos);
  EXPECT_NE(picture.find(">a&amp;b</text>"), std::string::npos);
}

// XML allows no control character but tab, line feed and carriage return,
// not even as a character reference: a model text holding another (from a
// document, a script or a damaged file) must not make a picture that no
// browser opens. Both pictures show it as the tool's messages do, "\x07".
TEST(PictureCommands, ControlCharactersInTheModelsTextsAreShownNotWritten) {
  tarvex::testing::TempFolder folder;
  json objects = json::array({
      {{"typeName", "PipeProject"}, {"members", {{"text1", "Line\x07" "A"}}}},
      {{"typeName", "PipeRow"}, {"id", 1}, {"label", "1\x01" "0"},
       {"members", {{"kind", "From"}, {"coord1", "0"}, {"coord2", "0"}, {"coord3", "0"}}}},
      {{"typeName", "PipeRow"}, {"id", 2}, {"label", "20"},
       {"members", {{"kind", "To"}, {"coord1", "10"}, {"coord2", "0"}, {"coord3", "0"}}}},
  });
  const fs::path document = folder / "controls.json", model = folder / "controls.dbs";
  tarvex::testing::WriteFile(document, json{{"formatVersion", 1}, {"objects", objects}}.dump());
  ASSERT_EQ(RunPipedb({"convert", document.string(), model.string()}).status, 0);
  const fs::path page = folder / "page.html", svg = folder / "picture.svg";
  ASSERT_EQ(RunPipedb({"view", model.string(), "-o", page.string()}).status, 0);
  ASSERT_EQ(RunPipedb({"plot", model.string(), "-o", svg.string(), "--labels"}).status, 0);
  for (const fs::path& picture : {page, svg}) {
    SCOPED_TRACE(picture.filename().string());
    const std::string text = tarvex::testing::ReadFile(picture);
    for (unsigned char c : text) EXPECT_TRUE(c >= 0x20 || c == '\t' || c == '\n' || c == '\r') << int(c);
    EXPECT_NE(text.find("Line\\x07A"), std::string::npos);
  }
  EXPECT_NE(tarvex::testing::ReadFile(svg).find(">1\\x010</text>"), std::string::npos);
}

}  // namespace
}  // namespace pipedb::test
