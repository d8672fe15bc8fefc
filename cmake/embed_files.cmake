# Writes a C++ source that holds files as byte arrays.
#   cmake -DOUTPUT=<file.cpp> -DNAMES="a;b" -DFILES="x.png;y.png" -P embed_files.cmake
# Each file i becomes `extern const std::span<const std::uint8_t> <name i>`
# in namespace assets.
set(body "// Generated at build time from the files in assets/. Do not edit.\n#include <cstdint>\n#include <span>\n\nnamespace assets {\n")
list(LENGTH FILES count)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  list(GET FILES ${i} file)
  list(GET NAMES ${i} name)
  file(READ "${file}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
  string(APPEND body "\nstatic const std::uint8_t ${name}_bytes[] = {\n${bytes}\n};\nextern const std::span<const std::uint8_t> ${name}(${name}_bytes);\n")
endforeach()
string(APPEND body "\n}  // namespace assets\n")
file(WRITE "${OUTPUT}.tmp" "${body}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
