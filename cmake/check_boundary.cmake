# Fails when a file of the show's logic includes an outside library or one of
# the platform's backends: the show reaches the system only through the
# interfaces of platform_core.
#   cmake -DFILES="a.cpp;b.h" -P check_boundary.cmake
set(forbidden [[#[ \t]*include[ \t]*[<"](SDL|fluidsynth|ft2build|freetype|fontconfig|png\.h|pngconf\.h|chrono|ctime|time\.h|thread|platform/(sdl|audio|text|png|headless)/)]])
set(failed "")
foreach(file ${FILES})
  file(STRINGS "${file}" lines REGEX "${forbidden}")
  foreach(line ${lines})
    string(APPEND failed "  ${file}: ${line}\n")
  endforeach()
endforeach()
if(failed)
  message(FATAL_ERROR "The show's logic may include only the platform's interfaces, and never reads a clock:\n${failed}")
endif()
