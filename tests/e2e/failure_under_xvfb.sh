#!/usr/bin/env bash
# The show where no 640x480 mode exists (Xvfb at 1024x768): the failure
# message box appears, and confirming it ends the program with status 1 and
# the mode unchanged.
#   failure_under_xvfb.sh <pekaro> <screenshot.png>
source "$(dirname "$0")/x_session.sh"
program=$1
screenshot=$2
need import convert

start_xvfb
start_show "$program"
box=$(show_window)
[ -n "$box" ] || fail "no message box appeared"
sleep 0.3  # the box paints itself right after it is mapped
import -window root "$screenshot"
eval "$(xdotool getwindowgeometry --shell "$box")"
[ "$WIDTH" -lt 1024 ] || fail "the visible window is ${WIDTH}x$HEIGHT: the show's window, not the box"
# The box's face is light grey, and black text lies on it.
face=$(convert "$screenshot" -crop "1x1+$((X + 2))+$((Y + 2))" -format '%[pixel:p]' info:)
[ "$face" = "srgb(240,240,240)" ] || fail "the box is not drawn (its corner is $face)"
dark=$(convert "$screenshot" -crop "${WIDTH}x$((HEIGHT / 2))+$X+$Y" -fill white +opaque black \
  -format '%[fx:int(w*h*(1-mean)+0.5)]' info:)
[ "$dark" -gt 100 ] || fail "the box shows no text ($dark black pixels)"

xdotool windowfocus --sync "$box"
xdotool key Return
wait_for_end
[ "$show_status" -eq 1 ] || fail "the program ended with status $show_status"
[ "$(screen_size)" = 1024x768 ] || fail "the screen was left at $(screen_size)"
echo "PASS: the message box said so, and closing it ended the program"
