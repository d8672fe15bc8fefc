#!/usr/bin/env bash
# The show under a real X server whose desktop also offers 640x480: while it
# runs the screen is 640x480; an Escape key release, SIGTERM or SIGHUP ends it
# with status 0 and the desktop's 1024x768 back. With a screenshot asked for,
# it also waits for the song to carry the show into its first tile wipe, which
# turns the black stage white.
#   show_under_xorg.sh <pekaro> escape|TERM|HUP [screenshot.png]
source "$(dirname "$0")/x_session.sh"
program=$1
way_out=$2
screenshot=${3:-}

start_xorg
[ "$(screen_size)" = 1024x768 ] || fail "the desktop is $(screen_size), not 1024x768"
start_show "$program"
wait_for_screen 640x480
window=$(show_window)
[ -n "$window" ] || fail "no window of the show is visible"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH"x"$HEIGHT+$X+$Y" = 640x480+0+0 ] || fail "the window lies at ${WIDTH}x$HEIGHT+$X+$Y, not over the screen"
if [ -n "$screenshot" ]; then
  need import convert
  centre=
  for _ in $(seq 60); do  # the wipe ends some 7 s into the song
    import -window root "$screenshot"
    centre=$(convert "$screenshot" -crop 1x1+320+240 -format '%[pixel:p]' info:)
    [ "$centre" = "srgb(255,255,255)" ] && break
    sleep 0.5
  done
  [ "$centre" = "srgb(255,255,255)" ] || fail "the stage never turned white (its centre is $centre)"
fi

case $way_out in
  escape)
    xdotool windowfocus --sync "$window"
    xdotool key Escape ;;
  TERM|HUP)
    kill -"$way_out" "$show_pid" ;;
  *) fail "unknown way out: $way_out" ;;
esac
wait_for_end
[ "$show_status" -eq 0 ] || fail "the show ended with status $show_status"
[ "$(screen_size)" = 1024x768 ] || fail "the screen was left at $(screen_size)"
echo "PASS: $way_out ended the show with the desktop's mode back"
