# Every target of ours builds with the same strict warnings, treated as errors. GCC 12's
# -Wnull-dereference is left out: it depends on the optimisation level and reports false faults
# in optimised builds.
add_library(bingo_warnings INTERFACE)
target_compile_options(bingo_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough)
