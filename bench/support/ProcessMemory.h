#pragma once
// This process's memory, for the cycle figures: resident and peak from
// /proc/self/status, and the bytes in use on the heap (steadier than
// resident memory, which moves with the allocator's pages).
#include <malloc.h>

#include <fstream>
#include <string>

namespace benchsupport {

// A "kB" field of /proc/self/status ("VmRSS", "VmHWM"); 0 when absent.
inline long StatusKb(const char* key) {
    const std::string prefix = std::string(key) + ":";
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(prefix, 0) == 0) return std::stol(line.substr(prefix.size()));
    return 0;
}

inline double ResidentMb() { return static_cast<double>(StatusKb("VmRSS")) / 1024.0; }
inline double PeakMb() { return static_cast<double>(StatusKb("VmHWM")) / 1024.0; }
// Small blocks in use and large ones the allocator mapped on its own.
inline double HeapMb() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

}  // namespace benchsupport
