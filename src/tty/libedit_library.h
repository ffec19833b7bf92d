#pragma once
// libedit, loaded when a person types at a terminal and only then: a script,
// --export-dot, --help and --version start without it.

#include <histedit.h>

#include <string>

namespace kovira {

class TLibEdit {
 public:
  // Loads the library; Loaded() tells whether every function was found.
  TLibEdit();
  ~TLibEdit();
  TLibEdit(const TLibEdit&) = delete;
  TLibEdit& operator=(const TLibEdit&) = delete;
  bool Loaded() const { return Loaded_; }
  const std::string& Error() const { return Error_; }

  EditLine* (*el_init)(const char*, FILE*, FILE*, FILE*) = nullptr;
  void (*el_end)(EditLine*) = nullptr;
  int (*el_set)(EditLine*, int, ...) = nullptr;
  int (*el_get)(EditLine*, int, ...) = nullptr;
  int (*el_source)(EditLine*, const char*) = nullptr;
  void (*el_wpush)(EditLine*, const wchar_t*) = nullptr;
  const char* (*el_gets)(EditLine*, int*) = nullptr;
  int (*el_wset)(EditLine*, int, ...) = nullptr;
  int (*el_wgetc)(EditLine*, wchar_t*) = nullptr;
  const LineInfoW* (*el_wline)(EditLine*) = nullptr;
  int (*el_insertstr)(EditLine*, const char*) = nullptr;
  History* (*history_init)() = nullptr;
  void (*history_end)(History*) = nullptr;
  int (*history)(History*, HistEvent*, int, ...) = nullptr;

 private:
  void* Handle = nullptr;
  bool Loaded_ = false;
  std::string Error_;
};

}  // namespace kovira
