#pragma once
// Starting other programs without a shell: the arguments go to the program as they are, so no text
// of ours (a course title, a path) is ever read as shell syntax.
#include <string>
#include <vector>

namespace hm {

class ChildProcess final {
public:
    // Runs argv[0] (searched on PATH) and waits; its exit status, or -1 when it could not start or
    // did not exit by itself. Its output goes to /dev/null.
    static int Run(const std::vector<std::string>& argv);
    // Starts argv[0] in a session of its own and does not wait: it outlives its starter. The pid of
    // the started program, or -1.
    static int StartDetached(const std::vector<std::string>& argv);
    // The folder of the running executable (for the programs installed beside it).
    static std::string OwnFolder();
};

}  // namespace hm
