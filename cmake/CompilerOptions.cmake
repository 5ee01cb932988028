# Warnings for our own targets only; Qt and system headers are included as system headers.
add_library(tellurix_warnings INTERFACE)
target_compile_options(tellurix_warnings INTERFACE -Wall -Wextra)
option(TELLURIX_WARNINGS_AS_ERRORS "Treat warnings in our own code as errors (the CI builds)" OFF)
if(TELLURIX_WARNINGS_AS_ERRORS)
  target_compile_options(tellurix_warnings INTERFACE -Werror)
endif()

if(TELLURIX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Optimised builds get the hardening a Debian package is expected to have: checked string and
# memory functions, and every symbol bound at start so the relocations can be read-only.
set(TELLURIX_HARDENED OFF)
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$" AND NOT TELLURIX_SANITIZE AND NOT TELLURIX_FUZZ)
  set(TELLURIX_HARDENED ON)
  add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
  add_link_options(-Wl,-z,relro,-z,now)
endif()
