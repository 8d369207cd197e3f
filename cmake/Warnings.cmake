# Every target of ours builds with the same strict warnings. They are errors for developers,
# in the tests and in CI; a player's ./run turns BINGO_WERROR off, so that a newer compiler's
# new warning is shown without stopping the game from building. GCC 12's -Wnull-dereference is
# left out: it depends on the optimisation level and reports false faults in optimised builds.
option(BINGO_WERROR "Treat the project's warnings as errors" ON)
add_library(bingo_warnings INTERFACE)
target_compile_options(bingo_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough)
if(BINGO_WERROR)
  target_compile_options(bingo_warnings INTERFACE -Werror)
endif()
