// The window's answer to a program that watches it while driving it with the mouse (a test
// on a virtual display): each line "dump" on standard input prints the game's state as one
// JSON line, as a headless run's dump does. Standard input is read without waiting, so the
// window runs on between requests; its end changes nothing.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

namespace bingo {

class DumpRequests {
  public:
    // Reads standard input without waiting from now on.
    explicit DumpRequests(std::function<nlohmann::json()> dump);
    // Answers the requests that have come in whole since the last call.
    void Poll(std::ostream& out, std::ostream& err);

  private:
    std::function<nlohmann::json()> dump_;
    std::string pending_;
    bool ended_ = false;
};

}  // namespace bingo
