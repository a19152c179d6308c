#pragma once
// What the process costs the machine so far, for measurement runs: CPU time of every thread (the
// GL driver's included) and resident memory.
namespace hm::ProcessStats {

double CpuSeconds();   // user + system, all threads, since the process started
double ResidentMiB();  // resident set now

}  // namespace hm::ProcessStats
