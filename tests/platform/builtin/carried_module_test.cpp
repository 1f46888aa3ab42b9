// Loading a module image from memory: one of this build loads and its entry
// point answers; one of another build is turned away before any of its code
// runs; one that is no module, is damaged or lacks the entry point is
// refused with the reason.
#include "platform/builtin/CarriedModule.h"
#include "platform/builtin/ModuleImage.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace platform;

namespace {

constexpr ModuleKind kTestModule{"test module", "arnelia-test.so", "arneliaTestEntry"};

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

QByteArray thisBuildsModule()
{
    return fileBytes(ARNELIA_TEST_MODULE_THIS_BUILD);
}

} // namespace

TEST(CarriedModule, AModuleOfThisBuildLoadsFromMemory)
{
    const QByteArray image = thisBuildsModule();
    EXPECT_EQ(moduleBuildOf(bytesOf(image)), thisBuild());
    const LoadedModule module = loadModule(bytesOf(image), kTestModule, thisBuild());
    ASSERT_NE(module.entry, nullptr) << module.error.toStdString();
    EXPECT_EQ(reinterpret_cast<int (*)()>(module.entry)(), 42);
    // From a memory file of the module's name, and no file anywhere.
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_TRUE(maps.readAll().contains("/memfd:arnelia-test.so"));
}

TEST(CarriedModule, AModuleOfAnotherBuildIsNeverLoaded)
{
    const QByteArray other = fileBytes(ARNELIA_TEST_MODULE_OTHER_BUILD);
    EXPECT_EQ(moduleBuildOf(bytesOf(other)), "another build");
    ::unsetenv("ARNELIA_OTHER_BUILD_MODULE_RAN");
    const LoadedModule module = loadModule(bytesOf(other), kTestModule, thisBuild());
    EXPECT_EQ(module.entry, nullptr);
    EXPECT_NE(module.error.indexOf(QStringLiteral("it is the test module of another build (another build), not of "
                                                  "this one (%1)")
                                       .arg(QLatin1String(thisBuild().data(), qsizetype(thisBuild().size())))),
              -1)
        << module.error.toStdString();
    EXPECT_EQ(std::getenv("ARNELIA_OTHER_BUILD_MODULE_RAN"), nullptr) << "its code ran: it was loaded";
}

namespace {

struct RefusedCase {
    const char* name;
    QByteArray (*image)();
    const char* entryName;
    const char* error; // a part of the error said
};

const RefusedCase kRefused[] = {
    // What a stray file of that name holds.
    {"TextFile", [] { return QByteArray("not a .so\n\0", 11); }, "arneliaTestEntry",
     "it is not a test module: it names no build"},
    {"Empty", [] { return QByteArray(); }, "arneliaTestEntry", "it names no build"},
    {"MagicWiped",
     [] {
         QByteArray image = thisBuildsModule();
         image[0] = 0;
         return image;
     },
     "arneliaTestEntry", "it names no build"},
    // The note is near the start, so these pass the build check.
    {"CutShort", [] { return thisBuildsModule().left(4096); }, "arneliaTestEntry", "it is cut short (4096 bytes)"},
    // The dynamic loader has the word (and names the memory file).
    {"BigEndian",
     [] {
         QByteArray image = thisBuildsModule();
         image[5] = 2; // EI_DATA: ELFDATA2MSB
         return image;
     },
     "arneliaTestEntry", "/proc/self/fd/"},
    {"NoEntryPoint", thisBuildsModule, "arneliaCreateSoundOutput", "it has no entry point arneliaCreateSoundOutput"},
};

class RefusedModule : public ::testing::TestWithParam<RefusedCase> {};

} // namespace

TEST_P(RefusedModule, SaysWhy)
{
    const RefusedCase& c = GetParam();
    const QByteArray image = c.image();
    const LoadedModule module =
        loadModule(bytesOf(image), {kTestModule.name, kTestModule.fileName, c.entryName}, thisBuild());
    EXPECT_EQ(module.entry, nullptr);
    EXPECT_NE(module.error.indexOf(QLatin1String(c.error)), -1) << module.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Images, RefusedModule, ::testing::ValuesIn(kRefused),
                         [](const ::testing::TestParamInfo<RefusedCase>& row) { return std::string(row.param.name); });
