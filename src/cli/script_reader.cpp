/*
 * Supplies script lines one at a time from a file or standard input. InputFile is a streambuf that
 * reads the descriptor directly and keeps the text of any open or read error. ScriptReader::Next
 * consults that error when input ends, to tell a failure from a true end. Next drops a whole
 * byte-order mark on its first call only, strips the newline and stops a line at kMaxLineBytes.
 */
#include "cli/script_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

namespace zi::cli {
namespace {


// The length of the UTF-8 sequence at the start of `text`, or 0 when it is not one.
}  // namespace

// Standard input is not owned, so the destructor leaves it open.
InputFile::InputFile(const char* path) {
  if (path == nullptr) {
    fd_ = STDIN_FILENO;
    name_ = "standard input";
    return;
  }
  name_ = "'" + EscapeForMessage(path, 4096) + "'";
  // Retried while open is interrupted by a signal.
  do {
    fd_ = ::open(path, O_RDONLY | O_CLOEXEC);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) {
    // With fd_ negative, underflow answers eof at once, and Next reports the stored error.
    error_ = std::strerror(errno);
  } else {
    owned_ = true;
  }
}

InputFile::~InputFile() {
  if (owned_) ::close(fd_);
}

InputFile::int_type InputFile::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  // Once an error is stored, no further read is tried.
  if (fd_ < 0 || !error_.empty()) return traits_type::eof();
  ssize_t n = 0;
  do {
    n = ::read(fd_, buffer_, sizeof buffer_);
  } while (n < 0 && errno == EINTR);
  if (n < 0) {
    error_ = std::strerror(errno);
    return traits_type::eof();
  }
  if (n == 0) return traits_type::eof();
  // The whole chunk becomes the get area, so later characters come from the buffer until it is
  // empty.
  setg(buffer_, buffer_, buffer_ + n);
  return traits_type::to_int_type(*gptr());
}

ScriptReader::Status ScriptReader::Next(std::string& line) {
  line.clear();
  std::streambuf* in = in_.rdbuf();
  if (in == nullptr) return Status::kEnd;
  bool any = false;
  try {
    if (!started_) {
      started_ = true;
      // Only a whole mark is skipped; a start that merely looks like one stays in the line.
      std::size_t matched = 0;
      while (matched < kByteOrderMark.size() &&
             in->sgetc() == std::char_traits<char>::to_int_type(kByteOrderMark[matched])) {
        in->sbumpc();
        ++matched;
      }
      // Bytes that matched only the start of the mark are put back as the line's first bytes. If
      // only the first byte matched, the line begins with that byte.
      if (matched > 0 && matched < kByteOrderMark.size()) {
        line.assign(kByteOrderMark.substr(0, matched));
        any = true;
      }
    }
    for (;;) {
      const int c = in->sbumpc();
      if (c == std::char_traits<char>::eof()) break;
      any = true;
      if (c == '\n') return Status::kLine;
      // The returned line then holds exactly kMaxLineBytes bytes.
      if (line.size() == kMaxLineBytes) return Status::kTooLong;
      line.push_back(static_cast<char>(c));
    }
  } catch (const std::exception& e) {
    error_ = e.what();
    return Status::kReadError;
  } catch (...) {
    return Status::kReadError;
  }
  // A stored read error turns the end of input into kReadError, even when part of a line was read.
  if (const auto* file = dynamic_cast<const InputFile*>(in);
      file != nullptr && !file->Error().empty()) {
    return Status::kReadError;
  }
  // A last line without a newline still counts as a line. kEnd comes only when nothing at all was
  // read.
  return any ? Status::kLine : Status::kEnd;
}

std::string ScriptReader::ErrorText() const {
  if (const auto* file = dynamic_cast<const InputFile*>(in_.rdbuf()); file != nullptr) {
    return "cannot read " + file->Name() + ": " + file->Error();
  }
  return "cannot read the script" + (error_.empty() ? std::string() : ": " + error_);
}

}  // namespace zi::cli
