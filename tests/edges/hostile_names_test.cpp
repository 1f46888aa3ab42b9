// Names a story chooses to do harm or that it cannot help: script lines
// holding terminal escapes, and a story folder whose own name has no CP932
// form. What the story wrote reaches standard error escaped, and only the
// script's part of a sound's path goes through CP932.
#include "edges_fixture.h"

#include "platform/files/DataPath.h"
#include "platform/toolkit/ClickLabel.h"
#include "stage/MessageWindow.h"
#include "state/GameState.h"

#include <QDir>

using namespace edges_test;

namespace {

class HostileNames : public EdgesTest {};

TEST_F(HostileNames, TerminalEscapesInAScriptArePrintedEscaped)
{
    // A clipboard write (OSC 52), a clear screen and a bell, as sound names.
    writeFile(QStringLiteral("dat/f01"), "D\r\n2,\x1b]52;c;aGk=\x07.wav\r\n2,\x1b[2J.wav\r\n8,0,,end\r\n");
    Module1::state.Sound_use = 1;
    const std::string warnings = warningsOf([&] { startChapter(1); });
    EXPECT_EQ(warnings.find('\x1b'), std::string::npos) << warnings;
    EXPECT_EQ(warnings.find('\x07'), std::string::npos) << warnings;
    EXPECT_NE(warnings.find("snd\\\\x1b]52;c;aGk=\\x07.wav not played"), std::string::npos) << warnings;
    EXPECT_NE(warnings.find("snd\\\\x1b[2J.wav not played"), std::string::npos) << warnings;
}

// A folder named with characters CP932 lacks (an accent, an emoji): its
// sounds are found by its own name and play themselves.
TEST_F(HostileNames, ASoundPlaysInAFolderWhoseNameHasNoCp932Form)
{
    const QString folder = QDir(programFolder()).filePath(QStringLiteral("story-é🎵"));
    for (const char* part : {"dat", "img", "snd"})
        ASSERT_TRUE(QDir(folder).mkpath(QString::fromLatin1(part)));
    platform::setProgramFolder(folder);
    writeFile(QStringLiteral("story-é🎵/snd/bell.wav"), waveWithHeader(0.05, -1, -1));
    writeFile(QStringLiteral("story-é🎵/dat/f01"), "1,bell.wav\r\n2,BELL.WAV\r\n8,0,,end\r\n");
    Module1::state.Sound_use = 1;
    const std::string warnings = warningsOf([&] { startChapter(1); });
    EXPECT_EQ(warnings.find("not played"), std::string::npos) << warnings;
    EXPECT_EQ(warnings.find("CP932"), std::string::npos) << warnings;
    EXPECT_FALSE(m_form->messageWindow().lbl_Next->isHidden());
}

} // namespace
