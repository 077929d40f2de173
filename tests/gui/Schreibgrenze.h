#pragma once

#include <csignal>
#include <sys/resource.h>

namespace tyvarin::test {

// Lets a write fail when a file grows beyond a few bytes, as on a full disk.
class SchreibgrenzeFuerDateien final {
public:
    explicit SchreibgrenzeFuerDateien(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &alt_);
        altesSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = alt_;
        neu.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~SchreibgrenzeFuerDateien() {
        setrlimit(RLIMIT_FSIZE, &alt_);
        std::signal(SIGXFSZ, altesSignal_);
    }
    SchreibgrenzeFuerDateien(const SchreibgrenzeFuerDateien&) = delete;
    SchreibgrenzeFuerDateien& operator=(const SchreibgrenzeFuerDateien&) = delete;

private:
    rlimit alt_{};
    void (*altesSignal_)(int) = nullptr;
};

} // namespace tyvarin::test
