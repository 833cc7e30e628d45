#pragma once
// Lowers the process's file size limit for the scope's life, so that writes past it fail part way (as on
// a full disk) for root too. SIGXFSZ is ignored meanwhile: the write returns an error instead.

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        armed_ = getrlimit(RLIMIT_FSIZE, &saved_) == 0;
        EXPECT_TRUE(armed_) << "getrlimit";
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved_;
        small.rlim_cur = bytes;
        armed_ = armed_ && setrlimit(RLIMIT_FSIZE, &small) == 0;
        EXPECT_TRUE(armed_) << "setrlimit";
    }
    ~FileSizeLimit()
    {
        if (armed_)
            setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool armed() const { return armed_; }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = SIG_DFL;
    bool armed_ = false;
};
