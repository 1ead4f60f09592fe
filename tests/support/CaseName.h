#pragma once

#include <gtest/gtest.h>

#include <string>

namespace velmora::testing {

// Names each case of a table after its own `name`.
template <class Case> std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

} // namespace velmora::testing
