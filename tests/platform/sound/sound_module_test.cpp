// The sound module the program carries: its image is this build's, costs no
// memory until the first sound, and loads into a working output.
#include "platform/sound/SoundModule.h"
#include "platform/sound/module/SoundOutput.h"
#include "support/CarriedModules.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform;

TEST(SoundModule, TheBuiltInImageIsThisBuildsAndLoads)
{
    support::expectCarriedModuleLoads(soundModule());
    const auto create = soundModule().entry<sounddevice::CreateSoundOutput>();
    ASSERT_NE(create, nullptr);
    // The entry point gives a working, closed output.
    std::unique_ptr<sounddevice::SoundOutput> output(create());
    ASSERT_NE(output, nullptr);
    EXPECT_FALSE(output->isOpen());
}
