// What pipedb says when a command line or a file is not what it should be:
// the exit status, and the message a person reads on standard error.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>

#include "model_file_builder.h"
#include "run_pipedb.h"
#include "support/temp_folder.h"

namespace pipedb::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using tarvex::testing::TempFolder;
using tarvex::testing::WriteFile;

// A folder with a model, a text file and a folder in it; "@" in an argument
// stands for the folder's path.
class PipedbMessages : public ::testing::Test {
 protected:
  void SetUp() override {
    ModelFileBuilder model;
    model.AddBlock();
    WriteFile(folder / "pipe.dbs", model.Version1());
    WriteFile(folder / "notes.txt", "Cooling water line, revision 3\n");
    WriteFile(folder / "pipe.bak", "Cooling water line, revision 2\n");
    ModelFileBuilder cut;
    cut.AddBlock();
    cut.AddBlock();
    std::string bytes = cut.Version1();
    WriteFile(folder / "cut.dbs", bytes.substr(0, bytes.size() - 600));
    fs::create_directory(folder / "sub");
  }

  std::vector<std::string> Args(const std::vector<std::string>& given) const {
    std::vector<std::string> args;
    for (std::string arg : given) {
      if (size_t at = arg.find('@'); at != std::string::npos) arg.replace(at, 1, folder.Path().string());
      args.push_back(arg);
    }
    return args;
  }

  TempFolder folder;
};

struct MessageCase {
  std::vector<std::string> args;
  int status;
  std::string message;      // a part of standard error
  std::string notInMessage;  // what standard error must not hold ("" for nothing)
};

TEST_F(PipedbMessages, UsageErrorsAndFailuresSayWhatIsWrong) {
  const MessageCase cases[] = {
      // Commands.
      {{}, 2, "pipedb: no command given\nSee 'pipedb help'.", ""},
      {{"infoo", "@/pipe.dbs"}, 2, "pipedb: unknown command 'infoo'; did you mean 'info'?\n", ""},
      {{"recods"}, 2, "unknown command 'recods'; did you mean 'records'?", ""},
      {{"dupm"}, 2, "did you mean 'dump'?", ""},
      {{"xyz"}, 2, "pipedb: unknown command 'xyz'\nSee 'pipedb help'.", "did you mean"},
      {{"help", "conver"}, 2, "pipedb: unknown command 'conver'; did you mean 'convert'?", ""},
      {{"help", "lib", "lst"}, 2, "pipedb: unknown command 'lst'; did you mean 'list'?", ""},
      {{"lib", "list", "x"}, 2, "pipedb: type: not a number: x", ""},
      {{"lib", "show", "A53", "--type", "11"}, 2, "--type: 11 is outside 1 .. 10", ""},
      {{"lib", "lst"}, 2, "pipedb: unknown lib command 'lst'; did you mean 'list'?\nSee 'pipedb help lib'.", ""},
      {{"lib"}, 2, "pipedb: lib needs a command: build, list or show", "A subcommand is required"},
      // Arguments and options.
      {{"info"}, 2, "pipedb: model is required\nSee 'pipedb help info'.", ""},
      {{"info", "--bogus", "@/pipe.dbs"}, 2, "pipedb: ", "Run with --help"},
      {{"records", "--type", "abc", "@/pipe.dbs"}, 2, "pipedb: --type: not a number: abc", "range"},
      {{"records", "--type", "4x", "@/pipe.dbs"}, 2, "not a number: 4x", ""},
      {{"records", "--type", "300", "@/pipe.dbs"}, 2, "pipedb: --type: 300 is outside -128 .. 127", ""},
      {{"records", "--type", "99999999999", "@/pipe.dbs"}, 2, "99999999999 is outside -128 .. 127", ""},
      {{"info", "--cnf", "@/none.cnf", "@/pipe.dbs"}, 2, "pipedb: --cnf: no such file: ", ""},
      {{"info", "--cnf", "@/sub", "@/pipe.dbs"}, 2, "/sub is a directory", ""},
      {{"new", "@/model.txt"}, 2, "must end in \".dbs\"", ""},
      {{"check", "-j", "abc", "@/pipe.dbs"}, 2, "pipedb: --jobs: not a number: abc", "range"},
      {{"convert", "@/a.json", "@/b.json"}, 2, "pipedb: one side of convert must be a model file (.dbs)", ""},
      // Files that are not models.
      {{"info", "@/missing.dbs"}, 1, "pipedb: no such model file: ", ""},
      {{"info", "@/sub"}, 1, "/sub is a directory, not a model file", ""},
      {{"dump", "/dev/null"}, 1, "pipedb: /dev/null is not a regular file", ""},
      {{"records", "@/notes.txt"}, 1, "/notes.txt is not a model file", ""},
      // A file that cannot be read completely is named as the user named it,
      // not as the private copy that the library opens.
      {{"dump", "@/cut.dbs"}, 1, "pipedb: @/cut.dbs: the model file cannot be read completely", "pipedb-"},
      {{"info", "@/cut.dbs"}, 1, "the model file @/cut.dbs cannot be read completely", "pipedb-"},
      {{"info", "@/notes.txt"}, 1, "/notes.txt is not a model file", ""},
      // A backup that is no model is named as itself, not as the private
      // copy ("pipe.dbs"), which is also the name of the model beside it.
      {{"dump", "@/pipe.bak"}, 1, "pipedb: @/pipe.bak is not a model file", "pipe.dbs"},
      {{"rows", "@/pipe.bak"}, 1, "pipedb: @/pipe.bak is not a model file", "pipe.dbs"},
      {{"plot", "@/pipe.bak", "-o", "@/pipe.svg"}, 1, "pipedb: @/pipe.bak is not a model file", "pipe.dbs"},
      // System errors carry the system's reason.
      {{"info", "@/notes.txt/pipe.dbs"}, 1, "pipedb: cannot read ", "no such model file"},
      {{"info", "@/notes.txt/pipe.dbs"}, 1, ": Not a directory", ""},
      {{"new", "@/notes.txt/pipe.dbs"}, 1, "/notes.txt is not a folder", ""},
      {{"new", "@/absent/pipe.dbs"}, 1, "pipedb: no such folder: ", ""},
      {{"new", "@/pipe.dbs"}, 1, "pipe.dbs exists; --force replaces it", ""},
  };
  for (const MessageCase& c : cases) {
    std::vector<std::string> args = Args(c.args);
    std::string shown;
    for (const std::string& a : args) shown += " " + a;
    RunResult run = RunPipedb(args);
    EXPECT_EQ(run.status, c.status) << "pipedb" << shown << "\n" << run.err;
    EXPECT_THAT(run.err, HasSubstr(Args({c.message})[0])) << "pipedb" << shown;
    if (!c.notInMessage.empty()) {
      EXPECT_THAT(run.err, Not(HasSubstr(c.notInMessage))) << "pipedb" << shown;
    }
    EXPECT_TRUE(run.out.empty()) << "pipedb" << shown << "\n" << run.out;
  }
}

TEST_F(PipedbMessages, VersionIsShownByEachOfItsSpellings) {
  RunResult reference = RunPipedb({"--version"});
  ASSERT_EQ(reference.status, 0);
  EXPECT_THAT(reference.out, ::testing::MatchesRegex("pipedb [0-9]+\\.[0-9]+\\.[0-9]+\n"));
  for (const char* spelling : {"-V", "version"}) {
    RunResult run = RunPipedb({spelling});
    EXPECT_EQ(run.status, 0) << spelling;
    EXPECT_EQ(run.out, reference.out) << spelling;
    EXPECT_TRUE(run.err.empty()) << spelling;
  }
}

// The help names the value an option takes as a person writes it, and
// shows none of the parser's notes on value kinds and checks.
TEST_F(PipedbMessages, HelpShowsOptionsAsTheyAreWritten) {
  struct HelpCase {
    const char* command;
    std::vector<std::string> shown;
  };
  const HelpCase cases[] = {
      {"", {"Commands:\n", "  info ", "  version ", "-V,--version"}},
      {"info", {"Usage: pipedb info [OPTIONS] MODEL\n", "  --cnf FILE  ", "  MODEL  ", "  --json  "}},
      {"records", {"  --type N  "}},
      {"convert", {"Usage: pipedb convert [OPTIONS] IN OUT\n", "  --force  "}},
      {"help", {"[COMMAND]"}},
      {"lib", {"Commands:\n", "  list ", "  show "}},
      {"lib list", {"Usage: pipedb lib list [OPTIONS] [TYPE]\n", "  TYPE  ", "  --lib FILE  "}},
      {"lib show", {"Usage: pipedb lib show [OPTIONS] NAME\n", "  --type TYPE  "}},
  };
  for (const HelpCase& c : cases) {
    std::vector<std::string> words = {"help"};
    std::istringstream command(c.command);
    for (std::string word; command >> word;) words.push_back(word);
    RunResult run = RunPipedb(words);
    ASSERT_EQ(run.status, 0) << c.command;
    for (const std::string& part : c.shown) EXPECT_THAT(run.out, HasSubstr(part)) << c.command;
    for (const char* artefact : {"FILE:", ":INT", "REQUIRED", "TEXT", "[-128", "Subcommands", "SUBCOMMAND"})
      EXPECT_THAT(run.out, Not(HasSubstr(artefact))) << c.command;
    if (words.size() > 1) {
      words.erase(words.begin());
      words.push_back("--help");
      EXPECT_EQ(RunPipedb(words).out, run.out) << c.command;
    }
  }
}

// Root reads every file, so the case needs an ordinary user.
TEST_F(PipedbMessages, UnreadableFileGivesTheSystemsReason) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads files without read permission";
  fs::permissions(folder / "pipe.dbs", fs::perms::none);
  RunResult run = RunPipedb(Args({"records", "@/pipe.dbs"}));
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.err, HasSubstr("cannot read " + (folder / "pipe.dbs").string() + ": Permission denied"));
}

}  // namespace
}  // namespace pipedb::test
