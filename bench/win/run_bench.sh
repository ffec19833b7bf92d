#!/usr/bin/env bash
# The Windows edition's figures, side by side under one Wine in one run:
#  - the size of each program (kovira.exe, kovira.com; 64-bit and 32-bit)
#    against the goal of 2.5 MB;
#  - start to the first window and the working set once settled: kovira.exe
#    against a bare Win32 window program with the same controls, built the
#    same way (bare_window.cpp), started in turn by window_start_timer.exe;
#    goal: at most 1.5 times the bare program's;
#  - one question: the same timing program built natively and for Windows
#    (question_timer.cpp: the full network of the tests, and a long walk up a
#    chain of classes), goal: under Wine at most 1.5 times the native figure.
# Wine runs on an Xvfb of its own, in a fresh prefix, drawing its windows
# itself (no window manager to wait for).
#
#   run_bench.sh WIN64_BUILD WIN32_BUILD NATIVE_BUILD [RUNS]
set -euo pipefail
here=$(dirname -- "$(realpath -- "$0")")
win64=$(realpath -- "$1")
win32=$(realpath -- "$2")
native=$(realpath -- "$3")
runs=${4:-15}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
source "$here/../../tests/gui/xvfb_harness.sh"

mib() { awk -v b="$1" 'BEGIN { printf "%.2f", b / 1048576 }'; }
echo "== Size (goal: at most 2.5 MiB each)"
for build in "$win64" "$win32"; do
  for program in "$build"/src/win/window/kovira.exe "$build"/src/win/window/kovira.com; do
    bytes=$(stat -c %s "$program")
    verdict=$(awk -v b="$bytes" 'BEGIN { print (b <= 2.5 * 1048576) ? "within" : "OVER" }')
    printf '%-45s %9d bytes  %s MiB  %s\n' "${program#"$(dirname "$build")"/}" "$bytes" \
      "$(mib "$bytes")" "$verdict"
  done
done

cat > session.sh << 'INNER'
#!/usr/bin/env bash
set -euo pipefail
source "$XVFB_HARNESS"
for _ in $(seq 50); do xdotool getmouselocation > /dev/null 2>&1 && break; sleep 0.1; done
source "$WINE_PREFIX_SH" > /dev/null
"$KOVIRA_WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f > /dev/null 2>&1
# Each window program started once first, so that the runs that count find
# Wine's libraries in the file cache and the settings file written.
for arch in 64 32; do
  build=WIN${arch}
  build=${!build}
  kovira=$build/src/win/window/kovira.exe
  "$KOVIRA_WINE" "$build/bench/win/bench_window_start_timer.exe" 1 "$(winepath -w "$kovira")" \
    "$(winepath -w "$build/bench/win/bench_bare_window.exe")" > /dev/null
  "$KOVIRA_WINE" "$build/bench/win/bench_window_start_timer.exe" "$RUNS" \
    "$(winepath -w "$kovira")" "$(winepath -w "$build/bench/win/bench_bare_window.exe")" |
    tr -d '\r' | sed "s/^/win$arch /" >> windows.txt
done
"$NATIVE/bench/win/kovira_question_timer" "$RUNS" > question.txt
for arch in 64 32; do
  build=WIN${arch}
  "$KOVIRA_WINE" "${!build}/bench/win/kovira_question_timer.exe" "$RUNS" | tr -d '\r' |
    sed "s/^/win$arch /" >> question.txt
done
INNER
chmod +x session.sh
export WIN64=$win64 WIN32=$win32 NATIVE=$native RUNS=$runs
export WINE_PREFIX_SH=$here/../../tests/win/wine_prefix.sh
run_on_xvfb 1024x768x24 ./session.sh "$win64"

echo
echo "== Start to the first window, working set once settled ($runs runs each, in turn; min / median / max)"
echo "   (goal: kovira.exe at most 1.5 times the bare window program, on both)"
# Lines: ARCH PROGRAM start_ms MIN MED MAX working_set_kib MIN MED MAX
awk '
  { arch = $1; name = $2; sub(/.*\\/, "", name)
    printf "%-6s %-22s start %7.1f %7.1f %7.1f ms   working set %7.0f %7.0f %7.0f KiB\n",
           arch, name, $4, $5, $6, $8, $9, $10
    if (name == "kovira.exe") { ks[arch] = $5; kw[arch] = $9 } else { bs[arch] = $5; bw[arch] = $9 } }
  END {
    for (a in ks) {
      rs = ks[a] / bs[a]; rw = kw[a] / bw[a]
      printf "%-6s kovira.exe / bare (medians): start %.2f (%s), working set %.2f (%s)\n", a,
             rs, rs <= 1.5 ? "within 1.5" : "OVER 1.5", rw, rw <= 1.5 ? "within 1.5" : "OVER 1.5"
    }
  }' windows.txt

echo
echo "== One question ($runs rounds; microseconds per question, min / median / max)"
echo "   (goal: under Wine at most 1.5 times native; full: the full network, chain: a walk"
echo "   up 97 classes; see question_timer.cpp)"
grep '^#' question.txt
grep -v '#' question.txt | awk '
  $1 == "question_us" { nat[$2] = $4; printf "native       %-6s %8.3f %8.3f %8.3f\n", $2, $3, $4, $5 }
  $2 == "question_us" { r = $5 / nat[$3]
            printf "%-6s Wine  %-6s %8.3f %8.3f %8.3f   %.2f x native (%s)\n", $1, $3, $4, $5, $6,
                   r, r <= 1.5 ? "within 1.5" : "OVER 1.5" }
  $1 == "heap_ns" { heap = sprintf("native %.1f", $4) }
  $2 == "heap_ns" { heap = heap sprintf(", %s under Wine %.1f", $1, $5) }
  END { print "heap (what a question'"'"'s fixed work pays per block; medians, ns): " heap }'
