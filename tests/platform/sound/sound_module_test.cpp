// The sound module the program carries, loaded from memory: the built-in
// image is this build's and loads; an image of another build is turned away
// before any of its code runs; one that is no module, is damaged or lacks
// the entry point is refused with the reason.
#include "platform/sound/SoundModule.h"

#include <QFile>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

using namespace platform;

namespace {

std::span<const std::byte> bytesOf(const QByteArray& data)
{
    return std::as_bytes(std::span(data.constData(), size_t(data.size())));
}

QByteArray fileBytes(const char* path)
{
    QFile file(QString::fromLocal8Bit(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
}

QByteArray builtInCopy()
{
    const std::span<const std::byte> image = builtInSoundModuleImage();
    return QByteArray(reinterpret_cast<const char*>(image.data()), qsizetype(image.size()));
}

// How many pages of `bytes` are in this process's memory (the pagemap's
// "present" bit, which any process may read of itself).
int residentPages(std::span<const std::byte> bytes)
{
    QFile pagemap(QStringLiteral("/proc/self/pagemap"));
    EXPECT_TRUE(pagemap.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    const auto page = uintptr_t(::sysconf(_SC_PAGESIZE));
    const uintptr_t first = reinterpret_cast<uintptr_t>(bytes.data()) / page;
    const uintptr_t last = (reinterpret_cast<uintptr_t>(bytes.data() + bytes.size()) - 1) / page;
    int resident = 0;
    for (uintptr_t at = first; at <= last; ++at) {
        uint64_t entry = 0;
        pagemap.seek(qint64(at * sizeof(entry)));
        pagemap.read(reinterpret_cast<char*>(&entry), sizeof(entry));
        resident += int(entry >> 63);
    }
    return resident;
}

} // namespace

// The image costs no memory before the first sound, though the data beside
// it in the program is read, and none once it has been loaded.
TEST(SoundModule, TheImageIsNotInMemoryBeforeOrAfterLoading)
{
    EXPECT_EQ(residentPages(builtInSoundModuleImage()), 0);
    ASSERT_NE(builtInSoundModule().create, nullptr);
    EXPECT_EQ(residentPages(builtInSoundModuleImage()), 0);
}

TEST(SoundModule, TheBuiltInImageIsThisBuildsAndLoads)
{
    ASSERT_FALSE(builtInSoundModuleImage().empty());
    EXPECT_EQ(soundModuleBuildOf(builtInSoundModuleImage()), std::string_view(sounddevice::kSoundModuleBuild));
    const SoundModule& module = builtInSoundModule();
    ASSERT_NE(module.create, nullptr) << module.error.toStdString();
    // The entry point gives a working, closed output.
    std::unique_ptr<sounddevice::SoundOutput> output(module.create());
    ASSERT_NE(output, nullptr);
    EXPECT_FALSE(output->isOpen());
    // Loaded once: a second call is the same module.
    EXPECT_EQ(builtInSoundModule().create, module.create);
}

TEST(SoundModule, AModuleOfAnotherBuildIsNeverLoaded)
{
    const QByteArray other = fileBytes(ARNELIA_TEST_SOUND_MODULE_OTHER_BUILD);
    EXPECT_EQ(soundModuleBuildOf(bytesOf(other)), "another build");
    ::unsetenv("ARNELIA_OTHER_BUILD_MODULE_RAN");
    const SoundModule module = loadSoundModule(bytesOf(other), sounddevice::kSoundModuleBuild);
    EXPECT_EQ(module.create, nullptr);
    EXPECT_NE(module.error.indexOf(QStringLiteral("of another build (another build), not of this one (%1)")
                                       .arg(QLatin1String(sounddevice::kSoundModuleBuild))),
              -1)
        << module.error.toStdString();
    EXPECT_EQ(std::getenv("ARNELIA_OTHER_BUILD_MODULE_RAN"), nullptr) << "its code ran: it was loaded";
}

struct RefusedCase {
    const char* name;
    QByteArray (*image)();
    const char* error; // a part of the error said
};

const RefusedCase kRefused[] = {
    // What a stray file of that name holds.
    {"TextFile", [] { return QByteArray("not a .so\n\0", 11); }, "it is not a sound module: it names no build"},
    {"Empty", [] { return QByteArray(); }, "it names no build"},
    {"MagicWiped",
     [] {
         QByteArray image = builtInCopy();
         image[0] = 0;
         return image;
     },
     "it names no build"},
    // The note is near the start, so these pass the build check.
    {"CutShort", [] { return builtInCopy().left(4096); }, "it is cut short (4096 bytes)"},
    // The dynamic loader has the word (and names the memory file).
    {"BigEndian",
     [] {
         QByteArray image = builtInCopy();
         image[5] = 2; // EI_DATA: ELFDATA2MSB
         return image;
     },
     "/proc/self/fd/"},
    {"NoEntryPoint", [] { return fileBytes(ARNELIA_TEST_SOUND_MODULE_NO_ENTRY); },
     "it has no entry point arneliaCreateSoundOutput"},
};

class RefusedModule : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedModule, SaysWhy)
{
    const RefusedCase& c = GetParam();
    const QByteArray image = c.image();
    const SoundModule module = loadSoundModule(bytesOf(image), sounddevice::kSoundModuleBuild);
    EXPECT_EQ(module.create, nullptr);
    EXPECT_NE(module.error.indexOf(QLatin1String(c.error)), -1) << module.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Images, RefusedModule, ::testing::ValuesIn(kRefused),
                         [](const ::testing::TestParamInfo<RefusedCase>& row) { return std::string(row.param.name); });
