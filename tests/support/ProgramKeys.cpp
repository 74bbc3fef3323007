#include "gui/controls/HeldKeys.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// The window tests run with the keys as the program sets them up for all
// its windows.
class ProgramKeys : public ::testing::Environment {
public:
    void SetUp() override { ActOnceOnHeldKeys(*QCoreApplication::instance()); }
};

const auto* const programKeys = ::testing::AddGlobalTestEnvironment(new ProgramKeys);

} // namespace
