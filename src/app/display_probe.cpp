/*
 * Tests a display by opening a connection through libxcb and closing it at once.
 */
#include "app/display_probe.h"

#include <dlfcn.h>

namespace kovira {

namespace {

struct TXcbLibrary {
  void* Handle = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
  ~TXcbLibrary() {
    if (Handle != nullptr) dlclose(Handle);
  }
  template <typename F>
  F Function(const char* name) const {
    return Handle != nullptr ? reinterpret_cast<F>(dlsym(Handle, name)) : nullptr;
  }
};

}  // namespace

bool XDisplayReachable(const char* display) {
  using TConnect = void* (*)(const char*, int*);
  using THasError = int (*)(void*);
  using TDisconnect = void (*)(void*);
  // Must outlive the calls below: its destructor unloads the library that the three pointers lead
  // into.
  const TXcbLibrary xcb;
  const auto connect = xcb.Function<TConnect>("xcb_connect");
  const auto hasError = xcb.Function<THasError>("xcb_connection_has_error");
  const auto disconnect = xcb.Function<TDisconnect>("xcb_disconnect");
  // A library that did not load and a missing function both show up here as null.
  if (connect == nullptr || hasError == nullptr || disconnect == nullptr) return true;
  void* connection = connect(display, nullptr);  // never null: a failed one reports an error
  const bool reachable = hasError(connection) == 0;
  // A failed connection must be released too, and only after its error has been read.
  disconnect(connection);
  return reachable;
}

}  // namespace kovira
