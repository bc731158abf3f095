#pragma once
// Reading a script safely: one line at a time with a cap on its length, and bad input quoted
// in messages without letting it steer the terminal.
#include <cstddef>
#include <istream>
#include <streambuf>
#include <string>
#include <string_view>

#include "session/commands.h"

namespace zi::cli {

// No command comes near this; a longer line is bad input, not something to grow memory for.
inline constexpr std::size_t kMaxLineBytes = 64 * 1024;

// A script's bytes read straight from a file descriptor. A plain file stream takes a read
// error (a folder given as the script, an I/O error) for the end of the script; this one
// remembers it.
class InputFile final : public std::streambuf {
 public:
  // Opens `path` for reading, or reads standard input when `path` is null.
  explicit InputFile(const char* path);
  ~InputFile() override;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  // How messages name the input: the quoted path, or "standard input".
  const std::string& Name() const { return name_; }
  // Why opening or reading failed; empty while nothing failed.
  const std::string& Error() const { return error_; }

 protected:
  int_type underflow() override;

 private:
  int fd_ = -1;
  bool owned_ = false;
  std::string name_;
  std::string error_;
  char buffer_[16 * 1024];
};

class ScriptReader {
 public:
  enum class Status { kLine, kEnd, kTooLong, kReadError };

  explicit ScriptReader(std::istream& in) : in_(in) {}

  // The next line without its newline. A byte-order mark at the very start is skipped; a line
  // longer than kMaxLineBytes is not read further.
  Status Next(std::string& line);
  // For kReadError: what failed, naming the input when it is a file.
  std::string ErrorText() const;

 private:
  std::istream& in_;
  bool started_ = false;
  std::string error_;
};

using zi::EscapeForMessage;

}  // namespace zi::cli
