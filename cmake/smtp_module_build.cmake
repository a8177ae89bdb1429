# Writes OUT, the header that gives the program and its mail module the same
# build identity: a hash of the sources of the interface between them (INPUTS,
# separated by "|") and of the compiler and flags (SALT) they are built with.
# A module left from another build has another identity and is refused.
# The header is rewritten only when the identity changes.
string(REPLACE "|" ";" inputs "${INPUTS}")
set(all "${SALT}")
foreach(input IN LISTS inputs)
  file(SHA256 "${input}" hash)
  string(APPEND all "|${hash}")
endforeach()
string(SHA256 identity "${all}")
string(CONCAT text "#pragma once\n// Made by the build (cmake/smtp_module_build.cmake); not to be edited.\n"
         "inline constexpr const char kSmtpModuleBuild[] = \"${identity}\";\n")
set(old "")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()
