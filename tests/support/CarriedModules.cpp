#include "support/CarriedModules.h"

#include "platform/builtin/ModuleImage.h"

#include <QFile>
#include <gtest/gtest.h>

#include <unistd.h>

namespace support {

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

// Though the data beside the image in the program is read, none of the
// image's pages are in memory until it is loaded, nor once it has been.
void expectCarriedModuleLoads(platform::CarriedModule& module)
{
    ASSERT_FALSE(module.image().empty());
    EXPECT_FALSE(module.isLoaded());
    EXPECT_EQ(residentPages(module.image()), 0);
    EXPECT_EQ(platform::moduleBuildOf(module.image()), platform::thisBuild());
    const platform::LoadedModule& loaded = module.load();
    ASSERT_NE(loaded.entry, nullptr) << loaded.error.toStdString();
    EXPECT_TRUE(module.isLoaded());
    EXPECT_EQ(module.status(), QStringLiteral("built in, loaded"));
    EXPECT_EQ(residentPages(module.image()), 0);
    // Loaded once: a second call is the same module.
    EXPECT_EQ(module.load().entry, loaded.entry);
}

} // namespace support
