/*
 * Resolves the library's functions by name at run time into the pointers callers use. A failed
 * load or lookup leaves Loaded_ false and a reason in Error_, so check Loaded() before calling
 * through them.
 */
#include "tty/libedit_library.h"

#include <dlfcn.h>

namespace kovira {

namespace {

template <typename F>
bool Find(void* handle, const char* name, F& function) {
  function = reinterpret_cast<F>(dlsym(handle, name));
  return function != nullptr;
}

}  // namespace

// RTLD_NOW makes unresolved symbols fail here; RTLD_NODELETE keeps the library mapped after
// dlclose.
TLibEdit::TLibEdit() : Handle(dlopen("libedit.so.2", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {
  if (Handle == nullptr) {
    const char* reason = dlerror();
    Error_ = reason != nullptr ? reason : "libedit.so.2 not found";
    return;
  }
  // Stops at the first name not found, so the pointers after it stay null.
  Loaded_ = Find(Handle, "el_init", el_init) && Find(Handle, "el_end", el_end) &&
            Find(Handle, "el_set", el_set) && Find(Handle, "el_get", el_get) &&
            Find(Handle, "el_source", el_source) && Find(Handle, "el_wpush", el_wpush) &&
            Find(Handle, "el_gets", el_gets) && Find(Handle, "el_wset", el_wset) &&
            Find(Handle, "el_wgetc", el_wgetc) && Find(Handle, "el_wline", el_wline) &&
            Find(Handle, "el_insertstr", el_insertstr) &&
            Find(Handle, "history_init", history_init) &&
            Find(Handle, "history_end", history_end) && Find(Handle, "history", history);
  if (!Loaded_) Error_ = "libedit.so.2 lacks a function of its interface";
}

TLibEdit::~TLibEdit() {
  if (Handle != nullptr) dlclose(Handle);
}

}  // namespace kovira
