#pragma once

#include "platform/media_control.h"

namespace platform::audio {

// The non-zero answers of the command interpreter. A failing command changes
// nothing: no device is opened, started, stopped or closed, and no reply is
// written.
enum MediaError : MCIERROR {
  kUnrecognizedCommand = 1,  // no command, or a first word that names none
  kMalformedCommand,         // a known command with missing, extra or misplaced words, or bad quoting
  kUnsupportedDeviceType,    // open with a type other than sequencer
  kUnknownAlias,             // no device is open under that alias
  kDeviceAlreadyOpen,        // open while a device is open
  kCannotOpenFile,           // missing, unreadable, or not a song the sequencer can play
  kPositionOutOfRange,       // play from beyond the song's end
  kReplyTooSmall,            // no reply buffer, or one too short for the answer and its NUL
};

}  // namespace platform::audio
