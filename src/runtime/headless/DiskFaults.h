// The disk of a scripted run, made to fail on purpose: full (every save fails at its write, as
// on a phone with no space left), or the program killed outright just before a chosen step of
// its saves, as a phone that ends the game in the middle of writing a file. The steps counted
// are the open, write, sync and rename calls of each save (the temporary file's and, after the
// rename, the folder's), of the saves of the files named, or of every file.
//
//   disk full              the following saves fail for want of space
//   disk ok                the disk has space again
//   disk kill-at N [NAME]  SIGKILL just before the Nth step from now of the saves of files
//                          named NAME (several names may follow; none: every file)
#pragma once

#include <set>
#include <string>

#include "runtime/core/FileOps.h"
#include "runtime/headless/HeadlessScript.h"

namespace rt {

class DiskFaults final : public FileOps {
  public:
    void SetFull(bool full) { full_ = full; }
    // Kills the program before the stepth counted step from now (1: the next one).
    void KillAt(long step, std::set<std::string> names);

    int Open(const char* path, int flags, int mode) override;
    ssize_t Write(int fd, const void* data, size_t size) override;
    int Fsync(int fd) override;
    int Rename(const char* from, const char* to) override;

    // The `disk` command of scripts, over the run's file layer.
    static ScriptExtension Command();

  private:
    // Counts one step of the save under way; the program ends here when it is the chosen one.
    void Step(const std::string& what);
    bool Counted(const std::string& fileName) const;

    bool full_ = false;
    long stepsLeft_ = 0;  // 0: no kill is set
    std::set<std::string> names_;
    // The file whose save is under way (the temporary file's name without ".tmp"), and whether
    // its folder is being synced.
    std::string saving_;
    bool syncingFolder_ = false;
};

}  // namespace rt
