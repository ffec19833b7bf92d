# A Wine of the test's own, for tests that run Windows programs.
#
#   source tests/win/wine_prefix.sh     (from bash; the script needs nothing on
#                                        standard input and runs as root too)
#
# Makes a fresh WINEPREFIX in a temporary folder, with WINEDEBUG=-all and
# WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" (no Mono or Gecko
# installer dialogs, no menu entries or file types written into $HOME),
# boots it (`wineboot -i`, about 9 s) and keeps its wineserver running, so that
# every program the test starts afterwards starts fast. 64-bit and 32-bit
# programs run in the same prefix. Start them with "$KOVIRA_WINE" (or plain
# `wine`, which is the same program).
#
# On exit the prefix's own wineserver is ended (`wineserver -k`, no other
# prefix's) and the folder removed: kovira_wine_cleanup does it, and a trap on
# EXIT calls it. A test that needs an EXIT trap of its own sets it after
# sourcing this file and calls kovira_wine_cleanup from it:
#
#   source tests/win/wine_prefix.sh
#   trap 'my_own_cleanup; kovira_wine_cleanup' EXIT
#
# (calling it twice does no harm). INT and TERM end the test through exit, so
# EXIT's trap runs then too. If the prefix cannot be made or booted, the
# sourcing shell exits with status 1 after cleaning up.
#
# Exported: WINEPREFIX, WINEDEBUG, WINEDLLOVERRIDES, KOVIRA_WINE,
# KOVIRA_WINESERVER, KOVIRA_WINE_PREFIX_DIR (the temporary folder, which holds
# the prefix in its "prefix" folder and may hold a test's own files).

KOVIRA_WINE=${KOVIRA_WINE:-wine}
KOVIRA_WINESERVER=${KOVIRA_WINESERVER:-wineserver}

kovira_wine_cleanup() {
  if [[ -n "${KOVIRA_WINE_PREFIX_DIR:-}" && -d "$KOVIRA_WINE_PREFIX_DIR" ]]; then
    if [[ -d "$WINEPREFIX" ]]; then
      WINEPREFIX="$WINEPREFIX" "$KOVIRA_WINESERVER" -k </dev/null >/dev/null 2>&1 || true
      # -k returns once the server is told; wait until it has gone, so that
      # nothing of it still writes into the folder being removed.
      WINEPREFIX="$WINEPREFIX" timeout 20 "$KOVIRA_WINESERVER" -w </dev/null >/dev/null 2>&1 || true
    fi
    rm -rf -- "$KOVIRA_WINE_PREFIX_DIR"
  fi
  KOVIRA_WINE_PREFIX_DIR=
}

kovira_wine_fail() {
  echo "wine_prefix.sh: $*" >&2
  kovira_wine_cleanup
  exit 1
}

if ! command -v "$KOVIRA_WINE" >/dev/null || ! command -v "$KOVIRA_WINESERVER" >/dev/null; then
  echo "wine_prefix.sh: Wine is not installed (scripts/install-deps.sh --windows installs it)" >&2
  exit 1
fi

KOVIRA_WINE_PREFIX_DIR=$(mktemp -d "${TMPDIR:-/tmp}/kovira-wine.XXXXXX") ||
  { echo "wine_prefix.sh: no temporary folder" >&2; exit 1; }
trap kovira_wine_cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

export KOVIRA_WINE KOVIRA_WINESERVER KOVIRA_WINE_PREFIX_DIR
export WINEPREFIX="$KOVIRA_WINE_PREFIX_DIR/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine refuses a prefix that another user owns; a fresh one is ours.
mkdir -m 700 "$WINEPREFIX" || kovira_wine_fail "cannot make $WINEPREFIX"

# The server first, kept running between programs (until -k, or five
# minutes after the last one, should this shell be killed before its trap),
# so that each program started later does not start a server of its own.
"$KOVIRA_WINESERVER" -p300 </dev/null >/dev/null 2>&1 || kovira_wine_fail "wineserver did not start"
timeout 300 "$KOVIRA_WINE" wineboot -i </dev/null >"$KOVIRA_WINE_PREFIX_DIR/wineboot.log" 2>&1 ||
  { cat "$KOVIRA_WINE_PREFIX_DIR/wineboot.log" >&2; kovira_wine_fail "wineboot -i failed"; }
[[ -d "$WINEPREFIX/drive_c/windows/system32" ]] || kovira_wine_fail "the prefix was not made"
