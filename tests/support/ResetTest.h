// Base fixture: every test starts and ends with an empty registry, so no single instance, log
// sink, preference value or listener leaks from one test into the next.
#pragma once

#include <gtest/gtest.h>

#include "runtime/core/Registry.h"

namespace testsupport {

class ResetTest : public ::testing::Test {
  protected:
    void SetUp() override { rt::Registry::Global().Reset(); }
    void TearDown() override { rt::Registry::Global().Reset(); }
};

}  // namespace testsupport
