#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/sequencer_device.h"

namespace platform {

// A sequencer without sound: the test names the songs that open and sets the
// position; the record shows what the command interpreter did to the device.
class HeadlessSequencer final : public audio::SequencerDriver {
 public:
  struct Record {
    int opened = 0;
    int closed = 0;
    std::string path;                  // of the last song opened
    std::vector<std::uint32_t> plays;  // the "from" of every play
    int stops = 0;
    std::uint32_t position = 0;  // what the open device reports
  };

  std::map<std::string, std::uint32_t> songs;  // path → length; other paths fail to open
  Record record;

  std::unique_ptr<audio::SequencerDevice> Open(const std::string& path) override {
    const auto song = songs.find(path);
    if (song == songs.end()) return nullptr;
    ++record.opened;
    record.path = path;
    return std::make_unique<Device>(record, song->second);
  }

 private:
  class Device final : public audio::SequencerDevice {
   public:
    Device(Record& record, std::uint32_t length) : record_(record), length_(length) {}
    ~Device() override { ++record_.closed; }
    std::uint32_t Length() const override { return length_; }
    void Play(std::uint32_t from) override {
      record_.plays.push_back(from);
      record_.position = from;
    }
    void Stop() override { ++record_.stops; }
    std::uint32_t Position() const override { return record_.position; }

   private:
    Record& record_;
    std::uint32_t length_;
  };
};

}  // namespace platform
