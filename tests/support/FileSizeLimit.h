#pragma once

#include <sys/resource.h>

// While it lives, no file of this process can grow beyond the given size:
// writes past it fail as they would on a full disk. Works for root too,
// unlike read-only folders.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes);
    ~TFileSizeLimit();
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit FOld{};
    void (*FOldHandler)(int) = nullptr;
};
