#!/usr/bin/env bash
# The program, started where it cannot show the show, fails at once with a
# message that says why, rather than run a show nobody sees.
#   refuses_to_start.sh <pekaro> <words the message holds> [env arguments...]
# The env arguments (NAME=value, -u NAME) set up what is missing.
set -euo pipefail
program=$1
expected=$2
shift 2
message_file=$(mktemp)
trap 'rm -f "$message_file"' EXIT

status=0
env "$@" SDL_AUDIODRIVER=dummy LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan.supp" \
  timeout 20 "$program" 2>"$message_file" || status=$?
message=$(cat "$message_file")
[ "$status" -ne 0 ] || { echo "FAIL: the program ran" >&2; exit 1; }
[ "$status" -ne 124 ] || { echo "FAIL: the program waited instead of failing" >&2; exit 1; }
case $message in
  *"$expected"*) echo "PASS: status $status: $message" ;;
  *) echo "FAIL: status $status without saying \"$expected\": $message" >&2; exit 1 ;;
esac
