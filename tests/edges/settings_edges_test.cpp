// Settings files that no version of the game wrote: values in QSettings'
// binary variant form, which Qt deserializes, reserving whatever a corrupt
// length asks for. Qt takes a failed reservation as an empty value; the
// game reads that as a value that is no number, warns and goes on.
#include "edges_fixture.h"

#include "state/GameState.h"
#include "state/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

using namespace edges_test;

namespace {

class SettingsEdges : public EdgesTest {
protected:
    void writeSettings(const QByteArray& bytes)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(settingsFile()).path()));
        QFile file(settingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        SettingsStore::setFilePath(settingsFile());
    }
};

// A list of four thousand million variants, as the fuzzer found (it found
// 929 million): Qt reserves room for all of them, 128 GB, before it finds
// that no data follows, and a failed reservation ends the program.
const QByteArray kHugeList = "Sound_use=@Variant(\\0\\0\\0\\t\\xff\\xff\\xff\\xf0)\n";

TEST_F(SettingsEdges, BinaryVariantOfAHugeListReadsAsNoNumber)
{
    writeSettings("[setting]\nChapter_no=3\nChara_nm=Alf\n" + kHugeList + "Message_timer=7\n");
    const std::string warnings = warningsOf([] { Module1::LoadSettings(); });
    EXPECT_NE(warnings.find("warning: stored Sound_use \"\" is not a number"), std::string::npos) << warnings;
    EXPECT_EQ(Module1::state.Chara_nm, QStringLiteral("Alf"));
    EXPECT_EQ(Module1::state.Message_timer, 7);
    EXPECT_EQ(Module1::state.Sound_use, 1);
    EXPECT_EQ(Module1::ReadProgress(), 3);
    // Writing goes on as well, and keeps the other values.
    Module1::StoreSettings();
    SettingsStore::setFilePath(settingsFile());
    EXPECT_EQ(SettingsStore::ReadValue(QStringLiteral("Sound_use"), QString()), QStringLiteral("1"));
    EXPECT_EQ(SettingsStore::ReadValue(QStringLiteral("Chapter_no"), QString()), QStringLiteral("3"));
}

} // namespace
