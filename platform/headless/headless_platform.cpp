/*
 * Builds the headless platform, exiting with status 2 and a message on stderr when the stage font
 * cannot be opened.
 */
#include "platform/headless/headless_platform.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/text/stage_typeface.h"

namespace platform {

namespace {

std::unique_ptr<Typeface> OpenStageFontOrDie() {
  std::string error;
  std::unique_ptr<Typeface> typeface = OpenJapaneseTypeface("ＭＳ ゴシック", error);
  if (typeface == nullptr) {
    std::fprintf(stderr, "headless platform: %s\n", error.c_str());
    std::exit(2);
  }
  return typeface;
}

}  // namespace

// typeface is declared before os, so it is opened before os binds to it.
HeadlessPlatform::HeadlessPlatform()
    : typeface(OpenStageFontOrDie()), os{display, media, sound, ticks, window, *typeface, presenter} {}

}  // namespace platform
