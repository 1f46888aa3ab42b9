// The controller module the program carries: its image is this build's,
// costs no memory until the title menu has painted, and loads into a pad
// source, closed until it is opened.
#include "platform/pad/PadModule.h"
#include "platform/pad/Pads.h"
#include "platform/pad/module/PadSource.h"
#include "support/CarriedModules.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform;

TEST(PadModule, TheBuiltInImageIsThisBuildsAndLoads)
{
    support::expectCarriedModuleLoads(padModule());
    EXPECT_EQ(Pads::moduleStatus(), QStringLiteral("built in, loaded"));
    const auto create = padModule().entry<paddevice::CreatePadSource>();
    ASSERT_NE(create, nullptr);
    std::unique_ptr<paddevice::PadSource> source(create());
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->padCount(), 0);
}
