#pragma once

// Header-only, without Qt, so that every benchmark can use it, startup_bench included.

#include <algorithm>
#include <chrono>
#include <ratio>
#include <vector>

namespace velmora::bench {

// How long `work` took, in units of `Period` (std::milli: milliseconds).
template <class Period, class Work> double timedIn(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, Period>(std::chrono::steady_clock::now() - start).count();
}

template <class Work> double timedMs(const Work& work) {
    return timedIn<std::milli>(work);
}
template <class Work> double timedUs(const Work& work) {
    return timedIn<std::micro>(work);
}

// The middle value, the upper of the two middle ones for an even count; `values` must not be empty.
inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace velmora::bench
