#!/usr/bin/env bash
# Runs every transcript case (tests/transcripts/cases) through the Windows
# console program under Wine, compared with the same expected output as on
# Linux: CASE.setup (if it exists) runs in a scratch folder, CASE.in is fed to
# `kovira.com --tty` there (with the arguments in CASE.args), standard output
# is compared with CASE.out and standard error with CASE.err (when it exists),
# and CASE.check (if it exists) runs afterwards. Then the Linux program's
# checks of its streams run on it too (exit statuses, --export-dot, long
# lines, a program driving it through pipes, both streams to one place), and
# the exit status when standard output is a pipe whose reader has gone. One
# Wine prefix serves them all.
#
#   transcripts.sh KOVIRA.COM [CASE...]     (no CASE: every case and check)
#
# With BLESS_WINDOWS=yes, what the program does now is written as the
# expected output of a case that has its own .out in transcripts_windows/
# (and its .err, when it has one). Read the diff before committing it.
#
# What may differ only because the program runs on Windows is made alike
# here, and nothing else:
# - the scratch folder's Windows form (Z:\tmp\...) reads @SCRATCH@, as its
#   Linux form does on Linux;
# - a path inside it is written with "\" between its parts: on a line that
#   holds such a path, every "\" after @SCRATCH@ reads "/";
# - a case that Windows must run otherwise has files of its own in
#   transcripts_windows/ (NAME.args, .setup, .out, ...), each replacing the
#   case's file of that name and saying why; they run with CASE_DIR the
#   case's own folder, as the case's files do.
set -u
if [ $# -lt 1 ]; then
  echo "usage: $0 KOVIRA.COM [CASE...]" >&2
  exit 2
fi
kovira=$(realpath "$1")
shift
cases_dir=$(realpath "$(dirname "$0")/../transcripts/cases")
streams=no
if [ $# -eq 0 ]; then
  set -- "$cases_dir"/*.in
  streams=yes
fi
tests_dir=$(realpath "$(dirname "$0")/..")

source "$(dirname "$0")/wine_prefix.sh"
scratch=$KOVIRA_WINE_PREFIX_DIR/scratch
# The program's path as Windows names it, so that Wine finds it from any folder.
kovira_windows=$(winepath -w "$kovira" 2>/dev/null) || { echo "winepath failed"; exit 1; }

# The sed script that turns the scratch folder's forms into @SCRATCH@.
scratch_forms() {
  local linux windows
  for linux in "$(cd "$scratch" && pwd -P)" "$scratch"; do
    windows=$(winepath -w "$linux" 2>/dev/null)
    # In a sed pattern, "\" and "|" and "." are escaped.
    printf 's|%s|@SCRATCH@|g\n' "$(printf '%s' "$windows" | sed 's/[\\|.[*^$]/\\&/g')"
    printf 's|%s|@SCRATCH@|g\n' "$(printf '%s' "$linux" | sed 's/[\\|.[*^$]/\\&/g')"
  done
  # The separators of a path inside the scratch folder.
  printf ':separator\ns|\\(@SCRATCH@[^\\\\]*\\)\\\\|\\1/|\nt separator\n'
}

windows_cases=$(realpath "$(dirname "$0")/transcripts_windows")

# case_file CASE EXTENSION: the case's file, or the one Windows has in its place.
case_file() {
  local own="$windows_cases/$(basename "$1").$2"
  if [ -f "$own" ]; then echo "$own"; else echo "$1.$2"; fi
}

run_case() {
  local case=$1 status failed=0 setup args_file check out err
  setup=$(case_file "$case" setup) args_file=$(case_file "$case" args) check=$(case_file "$case" check)
  out=$(case_file "$case" out) err=$(case_file "$case" err)
  export CASE_DIR=$cases_dir
  if [ -f "$setup" ] && ! bash "$setup"; then
    echo "setup $setup failed"
    return 1
  fi
  local args=()
  if [ -f "$args_file" ]; then mapfile -t args < "$args_file"; fi
  "$KOVIRA_WINE" "$kovira_windows" --tty "${args[@]}" < "$(case_file "$case" in)" > stdout.txt 2> stderr.txt
  status=$?
  sed -i -f "$KOVIRA_WINE_PREFIX_DIR/scratch.sed" stdout.txt stderr.txt
  if [ "$status" -ne 0 ]; then
    echo "kovira.com exited with status $status"
    cat stderr.txt
    failed=1
  fi
  if [ "${BLESS_WINDOWS:-}" = yes ] && [ -f "$windows_cases/$(basename "$case").out" ]; then
    cp stdout.txt "$out"
    if [ -f "$err" ]; then cp stderr.txt "$err"; fi
  fi
  if ! diff -u "$out" stdout.txt; then failed=1; fi
  if [ -f "$err" ] && ! diff -u "$err" stderr.txt; then failed=1; fi
  if [ -f "$check" ] && ! bash "$check"; then
    echo "check $check failed"
    failed=1
  fi
  return $failed
}

mkdir "$scratch" && scratch_forms > "$KOVIRA_WINE_PREFIX_DIR/scratch.sed"
passed=0
failed=0
for input in "$@"; do
  case=$(realpath "${input%.in}")
  rm -rf "$scratch"
  mkdir "$scratch"
  if (cd "$scratch" && run_case "$case"); then
    passed=$((passed + 1))
  else
    echo "FAILED: $(basename "$case")"
    failed=$((failed + 1))
  fi
done
# The Linux checks run the program by a path of their own: a script that
# starts it under Wine.
wrapper=$KOVIRA_WINE_PREFIX_DIR/kovira
printf '#!/bin/sh\nexec "%s" "%s" "$@"\n' "$KOVIRA_WINE" "$kovira_windows" > "$wrapper"
chmod +x "$wrapper"

check() {  # NAME COMMAND...: one more check passed or failed
  if "${@:2}"; then
    passed=$((passed + 1))
  else
    echo "FAILED: $1"
    failed=$((failed + 1))
  fi
}

# The exit statuses as on Linux, but for standard input closed (<&-): Wine
# puts a handle of its own (a folder) in the place of the missing one, so
# the program reads "Is a directory" there; nothing else may fail.
exit_statuses() {
  local output
  output=$(bash "$tests_dir/app/exit_status.sh" "$wrapper")
  local expected="FAIL: kovira --tty <&-: standard error lacks 'kovira: cannot read standard input: Bad file descriptor':
kovira: cannot read standard input: Is a directory"
  [ "$output" = "$expected" ] || { printf '%s\n' "$output"; return 1; }
}

# Standard output a pipe whose reader has gone: the text is lost, and the
# exit status says so.
closed_pipe() {
  local status
  # The status comes out through descriptor 3 once the program has ended.
  status=$( { { yes 'IS TOM A CAT?' | head -n 3000 | "$wrapper" --tty 2>/dev/null; echo $? >&3; } |
    head -c 1 >/dev/null; } 3>&1)
  [ "$status" -eq 1 ] || { echo "--tty into a closed pipe: status $status, not 1"; return 1; }
  status=$( { { "$wrapper" --help 2>/dev/null; echo $? >&3; } | true; } 3>&1)
  [ "$status" -eq 1 ] || { echo "--help into a closed pipe: status $status, not 1"; return 1; }
}

if [ "$streams" = yes ]; then
  check exit_status exit_statuses
  check closed_pipe closed_pipe
  check export_dot bash "$tests_dir/app/export_dot.sh" "$wrapper"
  # Without the Linux check's 64 MB address space: Wine itself needs more.
  check long_line bash "$tests_dir/tty/long_line.sh" "$wrapper" sanitized
  check pipe_driver bash "$tests_dir/tty/pipe_driver.sh" "$wrapper"
  check shared_stream_order bash "$tests_dir/tty/shared_stream_order.sh" "$wrapper"
fi

echo "transcripts: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
