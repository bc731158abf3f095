// Reading scripts: lines, the byte-order mark, the cap on a line, read errors, and how bad
// input is quoted in messages.
#include "cli/script_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace zi::cli {
namespace {

struct Lines {
  std::vector<std::string> lines;
  ScriptReader::Status last;
};

// Calls Next until it answers anything but kLine, so `last` holds the status that ended the
// reading (kEnd, kTooLong or kReadError); a line refused as too long is never added to `lines`.
Lines ReadAll(std::istream& in) {
  ScriptReader reader(in);
  Lines result;
  std::string line;
  while ((result.last = reader.Next(line)) == ScriptReader::Status::kLine) {
    result.lines.push_back(line);
  }
  return result;
}

// The stream lives only for this call, which is enough because ReadAll finishes reading before
// returning.
Lines ReadAll(const std::string& text) {
  std::istringstream in(text);
  return ReadAll(in);
}

using Status = ScriptReader::Status;

// One case: the script's bytes, the lines it must split into, and the status the last call to Next
// must give.
struct LinesCase {
  const char* name;
  std::string input;
  std::vector<std::string> lines;
  Status last;
};

class ScriptReaderLines : public testing::TestWithParam<LinesCase> {};

TEST_P(ScriptReaderLines, SplitsAsTheScriptIsMeant) {
  const LinesCase& c = GetParam();
  const Lines got = ReadAll(c.input);
  EXPECT_EQ(got.lines, c.lines);
  EXPECT_EQ(got.last, c.last);
}

// The UTF-8 byte-order mark, which the reader skips only at the very start of the script.
const std::string kMark = "\xEF\xBB\xBF";
// Exactly kMaxLineBytes bytes, the longest line still accepted; the one_byte_too_long case appends
// one 'a' to it, so reading stops with kTooLong after "roll" and "next" is never reached.
const std::string kLongest(kMaxLineBytes, 'a');

// Each case's `name` becomes its test's name, so a failure names the case.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptReaderLines,
    testing::Values(
        LinesCase{"empty", "", {}, Status::kEnd},
        LinesCase{"last_line_without_newline", "roll\nnext", {"roll", "next"}, Status::kEnd},
        LinesCase{"blank_lines_kept", "\n\nroll\n", {"", "", "roll"}, Status::kEnd},
        LinesCase{"nul_and_carriage_return_kept",
                  std::string("start\0\r\n", 8),
                  {std::string("start\0\r", 7)},
                  Status::kEnd},
        LinesCase{"mark_skipped", kMark + "players 3\n", {"players 3"}, Status::kEnd},
        LinesCase{"mark_alone", kMark, {}, Status::kEnd},
        LinesCase{"mark_only_at_the_start",
                  "roll\n" + kMark + "next\n",
                  {"roll", kMark + "next"},
                  Status::kEnd},
        LinesCase{"half_a_mark_stays", "\xEF\xBBx\n", {"\xEF\xBBx"}, Status::kEnd},
        LinesCase{"half_a_mark_at_the_end", "\xEF", {"\xEF"}, Status::kEnd},
        LinesCase{"longest_line", kLongest + "\nroll\n", {kLongest, "roll"}, Status::kEnd},
        LinesCase{"longest_line_after_mark", kMark + kLongest, {kLongest}, Status::kEnd},
        LinesCase{
            "one_byte_too_long", "roll\n" + kLongest + "a\nnext\n", {"roll"}, Status::kTooLong}),
    [](const testing::TestParamInfo<LinesCase>& info) { return info.param.name; });

// An endless line is refused after the cap, without reading on to its end.
class Endless final : public std::streambuf {
 public:
  // Bytes handed to the reader so far, so the test can bound how far it read.
  std::size_t served = 0;

 protected:
  // Refills the same 4096 bytes of 'x' on every call and never reports end of input, so the line
  // never ends.
  int_type underflow() override {
    served += sizeof chunk_;
    std::fill(std::begin(chunk_), std::end(chunk_), 'x');
    setg(chunk_, chunk_, chunk_ + sizeof chunk_);
    return 'x';
  }

 private:
  char chunk_[4096];
};

TEST(ScriptReader, EndlessLineStopsAtTheCap) {
  Endless source;
  std::istream in(&source);
  ScriptReader reader(in);
  std::string line;
  EXPECT_EQ(reader.Next(line), Status::kTooLong);
  EXPECT_LE(line.size(), kMaxLineBytes);
  // The cap plus two chunks allows for the chunk the cap falls in and one read ahead; a reader
  // that went on looking for a newline would never return at all.
  EXPECT_LE(source.served, kMaxLineBytes + 2 * 4096);
}

class TempFolder : public testing::Test {
 protected:
  // mkdtemp writes the created name over the XXXXXX in `pattern`, so folder_ must be taken from it
  // after the call; a failed ASSERT in SetUp skips the test body.
  void SetUp() override {
    char pattern[] = "/tmp/zembaron-reader-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  // Removes the folder and everything the test wrote into it.
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

// A directory opens without error, so the failure shows only at the first read, and the message
// must quote the path and give the system's reason.
TEST_F(TempFolder, AFolderAsTheScriptIsAReadErrorNamingIt) {
  InputFile file(folder_.c_str());
  ASSERT_TRUE(file.IsOpen());
  std::istream in(&file);
  ScriptReader reader(in);
  std::string line;
  EXPECT_EQ(reader.Next(line), Status::kReadError);
  EXPECT_EQ(reader.ErrorText(), "cannot read '" + folder_.string() + "': Is a directory");
}

// 5000 lines make the reader go through several buffer fills; the last line and an empty Error()
// show that nothing was lost or failed on the way.
TEST_F(TempFolder, AFileIsReadWhole) {
  const auto path = folder_ / "script.zs";
  {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::string text;
    for (int i = 0; i < 5000; ++i) text += "roll " + std::to_string(i) + "\n";
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
  InputFile file(path.c_str());
  std::istream in(&file);
  const Lines got = ReadAll(in);
  EXPECT_EQ(got.last, Status::kEnd);
  ASSERT_EQ(got.lines.size(), 5000u);
  EXPECT_EQ(got.lines[4999], "roll 4999");
  EXPECT_TRUE(file.Error().empty());
}

TEST_F(TempFolder, AMissingFileSaysWhy) {
  // The escape byte in the name must come back in Name() as the text \x1b, so a message never
  // sends it raw to the terminal.
  const auto path = folder_ / "missing\x1b[2J.zs";
  InputFile file(path.c_str());
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(file.Error(), "No such file or directory");
  EXPECT_EQ(file.Name(), "'" + folder_.string() + "/missing\\x1b[2J.zs'");
}

struct EscapeCase {
  const char* name;
  std::string input;
  std::string quoted;
};

class EscapeForMessages : public testing::TestWithParam<EscapeCase> {};

// Besides the exact quoting, no byte below 0x20 and no 0x7F may remain; bytes from 0x80 up may, so
// letters such as č pass through unchanged.
TEST_P(EscapeForMessages, NothingReachesTheTerminalRaw) {
  const EscapeCase& c = GetParam();
  const std::string quoted = EscapeForMessage(c.input);
  EXPECT_EQ(quoted, c.quoted);
  for (const char ch : quoted) {
    const auto byte = static_cast<unsigned char>(ch);
    EXPECT_TRUE(byte >= 0x20 && byte != 0x7F) << "raw control byte " << int{byte};
  }
}

// Invalid and overlong UTF-8 are escaped byte by byte, and so is the C1 control, though both its
// bytes are 0x80 or above. Long input is cut to 40 characters and "...": 39 z and čččč keep one č,
// since the count is of characters, not bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, EscapeForMessages,
    testing::Values(
        EscapeCase{"plain_words_unchanged", "roll-the-dice", "roll-the-dice"},
        EscapeCase{"croatian_letters_unchanged", "igrač", "igrač"},
        EscapeCase{"nul", std::string("start\0", 6), "start\\x00"},
        EscapeCase{"escape_sequence", "\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        EscapeCase{"carriage_return_tab_newline", "a\rb\tc\n", "a\\rb\\tc\\n"},
        EscapeCase{"delete", "a\x7f", "a\\x7f"},
        EscapeCase{"c1_control_sequence_introducer",
                   "\xC2\x9B"
                   "31m",
                   "\\xc2\\x9b31m"},
        EscapeCase{"no_break_space_is_printable",
                   "a\xC2\xA0"
                   "b",
                   "a\xC2\xA0"
                   "b"},
        EscapeCase{"invalid_utf8", "\xFF\xC3", "\\xff\\xc3"},
        EscapeCase{"overlong_form", "\xE0\x80\x80", "\\xe0\\x80\\x80"},
        EscapeCase{"short_prefix_of_long_input", std::string(1 << 20, 'z'),
                   std::string(40, 'z') + "..."},
        EscapeCase{"forty_characters_are_whole", std::string(40, 'z'), std::string(40, 'z')},
        EscapeCase{"prefix_counts_characters_not_bytes", std::string(39, 'z') + "čččč",
                   std::string(39, 'z') + "č..."}),
    [](const testing::TestParamInfo<EscapeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zi::cli
