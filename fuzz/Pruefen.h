#pragma once

#include <cstdio>
#include <cstdlib>

// A property of a fuzz target: when it does not hold, the input is a finding.
// Aborting lets libFuzzer keep the input and makes the corpus replay fail.
#define FUZZ_PRUEFEN(bedingung)                                                                    \
    do {                                                                                           \
        if (!(bedingung)) {                                                                        \
            std::fprintf(stderr, "Eigenschaft verletzt: %s (%s:%d)\n", #bedingung, __FILE__,       \
                         __LINE__);                                                                \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
