#pragma once
// Whether standard output and standard error reach one place, where the
// order of their lines can be seen. Windows cannot always tell two handles
// on one pipe from two pipes: then the order is kept by writing out
// standard output before each line of standard error (TOrderedStream).

#include <cstdio>
#include <string_view>

#include "tty/output_stream.h"

namespace kovira {

enum class TStreamRelation { Same, Different, Unknown };

TStreamRelation RelationOf(std::FILE* out, std::FILE* err);

// Standard error when it may reach standard output's place: each line goes
// out at once, after everything written to standard output before it.
class TOrderedStream : public TOutputStream {
 public:
  TOrderedStream(TOutputStream& before, TOutputStream& own) : Before(before), Own(own) {}
  void Write(std::string_view bytes) override {
    if (!Started) Before.Flush();
    Started = true;
    Own.Write(bytes);
    if (bytes.find('\n') != std::string_view::npos) Flush();
  }
  bool Flush() override {
    Started = false;
    return Own.Flush();
  }

 private:
  TOutputStream& Before;
  TOutputStream& Own;
  bool Started = false;  // a line has begun since the last flush
};

}  // namespace kovira
