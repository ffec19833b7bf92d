#pragma once
// Where the terminal console writes its text: standard output or standard
// error. On most systems a C stream; a Windows console takes UTF-16 through
// a stream of its own.

#include <cstdio>
#include <string_view>

namespace kovira {

class TOutputStream {
 public:
  virtual ~TOutputStream() = default;
  // Bytes of UTF-8 text, kept in the stream's buffer.
  virtual void Write(std::string_view bytes) = 0;
  // Writes out the buffer; false when it could not all be written.
  virtual bool Flush() = 0;
  // A script may raise many dialogs: buffered in large blocks like standard
  // output (line by line on a terminal, so that a person sees each at once).
  virtual void BufferLikeOutput() {}
};

class TFileOutputStream : public TOutputStream {
 public:
  explicit TFileOutputStream(std::FILE* file) : File(file) {}
  void Write(std::string_view bytes) override { std::fwrite(bytes.data(), 1, bytes.size(), File); }
  bool Flush() override { return std::fflush(File) == 0; }
  void BufferLikeOutput() override;

  std::FILE* File;
};

}  // namespace kovira
