# Every target of ours builds with the same strict warnings, treated as errors.
add_library(bingo_warnings INTERFACE)
target_compile_options(bingo_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
