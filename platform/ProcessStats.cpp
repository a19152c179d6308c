/*
 * Asks the kernel for this process's own CPU time and memory use; either figure is 0.0 when the
 * kernel gives no answer.
 */
#include "platform/ProcessStats.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace hm::ProcessStats {

double CpuSeconds() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0.0;
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0.0;
    // The kernel counts in pages: 256 pages of 4096 bytes give 1.0 MiB.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace hm::ProcessStats
