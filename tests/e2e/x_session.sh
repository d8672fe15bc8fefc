# Shared by the end-to-end tests: starts an X server on a display number of its
# own choosing, runs the show on it and stops both by process id. Source it.
set -euo pipefail

work_dir=$(mktemp -d)
server_pid=""
show_pid=""

stop_all() {
  [ -n "$show_pid" ] && kill -KILL "$show_pid" 2>/dev/null || true
  [ -n "$server_pid" ] && kill -TERM "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null || true
  rm -rf "$work_dir"
}
trap stop_all EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -s "$work_dir/show.err" ] && sed 's/^/  show: /' "$work_dir/show.err" >&2
  exit 1
}

# Skips the test (exit 77) when a tool it needs is missing.
need() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
  done
}

# Waits for the server started with -displayfd 3 to print its display number.
wait_for_display() {
  local fifo=$1
  local number
  read -r -t 20 number <"$fifo" || fail "the X server did not start (log: $(tail -n 5 "$work_dir/server.log" 2>/dev/null))"
  export DISPLAY=":$number"
}

# Xorg with the dummy video driver: a 1024x768 desktop that also offers 640x480.
start_xorg() {
  need Xorg xrandr xdotool
  [ "$(id -u)" -eq 0 ] || { echo "SKIP: Xorg with the dummy driver must run as root" >&2; exit 77; }
  [ -e /usr/lib/xorg/modules/drivers/dummy_drv.so ] || { echo "SKIP: xserver-xorg-video-dummy is not installed" >&2; exit 77; }
  mkfifo "$work_dir/display"
  mkdir "$work_dir/conf.d"
  Xorg -displayfd 3 -config "$(dirname "${BASH_SOURCE[0]}")/xorg-dummy.conf" -configdir "$work_dir/conf.d" \
    -logfile "$work_dir/server.log" -noreset -novtswitch -nolisten tcp 3>"$work_dir/display" >"$work_dir/server.out" 2>&1 &
  server_pid=$!
  wait_for_display "$work_dir/display"
}

# Xvfb: a desktop of the given size (1024x768 if none) with no other mode.
start_xvfb() {
  local size=${1:-1024x768}
  need Xvfb xrandr xdotool
  mkfifo "$work_dir/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work_dir/display" >"$work_dir/server.log" 2>&1 &
  server_pid=$!
  wait_for_display "$work_dir/display"
}

screen_size() {
  xrandr | sed -n 's/.*current \([0-9]*\) x \([0-9]*\),.*/\1x\2/p'
}

# Waits up to 20 s for the screen to be `size`.
wait_for_screen() {
  local size=$1
  for _ in $(seq 200); do
    [ "$(screen_size)" = "$size" ] && return 0
    kill -0 "$show_pid" 2>/dev/null || fail "the show ended before the screen became $size"
    sleep 0.1
  done
  fail "the screen is $(screen_size), not $size"
}

# Starts the show with silent audio; its standard error goes to show.err.
start_show() {
  local program=$1
  SDL_AUDIODRIVER=dummy LSAN_OPTIONS="suppressions=$(dirname "${BASH_SOURCE[0]}")/lsan.supp:print_suppressions=0" \
    "$program" >"$work_dir/show.out" 2>"$work_dir/show.err" &
  show_pid=$!
}

# Prints the id of the show's visible window once there is one.
show_window() {
  timeout 20 xdotool search --sync --onlyvisible --class pekaro | head -n 1
}

# Waits up to 20 s for the show to end and sets show_status to its exit status.
wait_for_end() {
  for _ in $(seq 200); do
    if ! kill -0 "$show_pid" 2>/dev/null; then
      show_status=0
      wait "$show_pid" || show_status=$?
      show_pid=""
      return 0
    fi
    sleep 0.1
  done
  fail "the show did not end"
}
