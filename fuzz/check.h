// A fuzz target's promise: when it does not hold, the run stops here and
// libFuzzer keeps the input.
#pragma once

#include <cstdlib>

inline void Check(bool condition)
{
    if (!condition)
        std::abort();
}
