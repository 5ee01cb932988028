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
