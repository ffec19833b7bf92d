#!/usr/bin/env bash
# A program that drives `kovira --tty` line by line through pipes: each
# answer must arrive while Kovira waits for the next line, with its input
# still open.
set -u
kovira=$1
coproc KOVIRA { "$kovira" --tty 2>&1; }
# bash clears KOVIRA_PID once the program has ended: keep it now.
kovira_pid=$KOVIRA_PID
expect() {  # reads output lines until one equals $1; fails after 10 s of silence
  local line
  while IFS= read -r -t 10 line <&"${KOVIRA[0]}"; do
    [ "$line" = "$1" ] && return 0
  done
  echo "no line '$1' from kovira"
  return 1
}
ok=0
{ echo 'TOM IS A CAT.' >&"${KOVIRA[1]}" && expect 'Understood.' &&
  echo 'IS TOM A CAT?' >&"${KOVIRA[1]}" && expect 'YES' &&
  echo 'NEW.' >&"${KOVIRA[1]}" && expect '[Yes/No] ' &&
  echo 'y' >&"${KOVIRA[1]}" && expect 'Network cleared'; } || ok=1
exec {KOVIRA[1]}>&-
wait "$kovira_pid" || ok=1
exit $ok
