// The speech module the program carries: its image is this build's, costs
// no memory until the first text is spoken, and loads into a speech output
// that reaches no server until it is opened.
#include "platform/speech/Speech.h"
#include "platform/speech/SpeechModule.h"
#include "platform/speech/module/SpeechOutput.h"
#include "support/CarriedModules.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform;

TEST(SpeechModule, TheBuiltInImageIsThisBuildsAndLoads)
{
    EXPECT_FALSE(speechLoaded());
    support::expectCarriedModuleLoads(speechModule());
    EXPECT_TRUE(speechLoaded());
    EXPECT_EQ(speechModuleStatus(), QStringLiteral("built in, loaded"));
    const auto create = speechModule().entry<speechdevice::CreateSpeechOutput>();
    ASSERT_NE(create, nullptr);
    std::unique_ptr<speechdevice::SpeechOutput> output(create());
    EXPECT_NE(output, nullptr);
}
