#pragma once

#include <cstdlib>

namespace velmora::fuzz {

// A property of the code under the fuzzer; a false one stops the run at the input that broke it.
inline void check(bool holds) {
    if (!holds)
        std::abort();
}

} // namespace velmora::fuzz
