#include "cli/script_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

namespace zi::cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The length of the UTF-8 sequence at the start of `text`, or 0 when it is not one.
std::size_t Utf8Length(std::string_view text) {
  const auto c = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF)
    length = 2;
  else if (c >= 0xE0 && c <= 0xEF)
    length = 3;
  else if (c >= 0xF0 && c <= 0xF4)
    length = 4;
  else
    return 0;
  if (text.size() < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) return 0;
  }
  const auto c1 = static_cast<unsigned char>(text[1]);
  if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0) || (c == 0xF0 && c1 < 0x90) ||
      (c == 0xF4 && c1 >= 0x90)) {
    return 0;
  }
  return length;
}

void AppendHex(std::string& out, unsigned char byte) {
  char hex[5];
  std::snprintf(hex, sizeof hex, "\\x%02x", byte);
  out += hex;
}

}  // namespace

InputFile::InputFile(const char* path) {
  if (path == nullptr) {
    fd_ = STDIN_FILENO;
    name_ = "standard input";
    return;
  }
  name_ = "'" + EscapeForMessage(path, 4096) + "'";
  do {
    fd_ = ::open(path, O_RDONLY | O_CLOEXEC);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) {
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
      if (line.size() == kMaxLineBytes) return Status::kTooLong;
      line.push_back(static_cast<char>(c));
    }
  } catch (const std::exception& e) {
    error_ = e.what();
    return Status::kReadError;
  } catch (...) {
    return Status::kReadError;
  }
  if (const auto* file = dynamic_cast<const InputFile*>(in);
      file != nullptr && !file->Error().empty()) {
    return Status::kReadError;
  }
  return any ? Status::kLine : Status::kEnd;
}

std::string ScriptReader::ErrorText() const {
  if (const auto* file = dynamic_cast<const InputFile*>(in_.rdbuf()); file != nullptr) {
    return "cannot read " + file->Name() + ": " + file->Error();
  }
  return "cannot read the script" + (error_.empty() ? std::string() : ": " + error_);
}

std::string EscapeForMessage(std::string_view input, std::size_t maxChars) {
  std::string out;
  std::size_t chars = 0;
  std::size_t i = 0;
  while (i < input.size()) {
    if (chars == maxChars) {
      out += "...";
      break;
    }
    const auto c = static_cast<unsigned char>(input[i]);
    const std::size_t length = Utf8Length(input.substr(i));
    if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c < 0x20 || c == 0x7F || length == 0) {
      AppendHex(out, c);
    } else if (length == 2 && c == 0xC2 && static_cast<unsigned char>(input[i + 1]) < 0xA0) {
      // U+0080 to U+009F: some terminals take these for escape sequences.
      AppendHex(out, c);
      AppendHex(out, static_cast<unsigned char>(input[i + 1]));
      i += 2;
      ++chars;
      continue;
    } else {
      out.append(input.substr(i, length));
      i += length;
      ++chars;
      continue;
    }
    ++i;
    ++chars;
  }
  return out;
}

}  // namespace zi::cli
