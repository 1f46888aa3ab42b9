#include "FuzzSupport.h"

#include "state/SettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace fuzz {
namespace {

std::unique_ptr<QTemporaryDir>& scratch()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

QString scratchParent()
{
    // Every input is written to a file; tmpfs keeps that off the disk.
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    if (shm.isDir() && shm.isWritable())
        return shm.absoluteFilePath();
    return QDir::tempPath();
}

// Where broken invariants are reported: a copy of standard error taken
// before libFuzzer's -close_fd_mask silences the game's own warnings.
FILE*& reportFile()
{
    static FILE* file = nullptr;
    return file;
}

// Where libFuzzer writes what it finds: its -artifact_prefix, read from the
// command line as it was given (the working folder without one).
std::string& artifactPrefix()
{
    static std::string prefix;
    return prefix;
}

void noteArtifactPrefix(int argc, char** argv)
{
    static constexpr char kFlag[] = "-artifact_prefix=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kFlag, sizeof kFlag - 1) == 0)
            artifactPrefix() = argv[i] + sizeof kFlag - 1;
    }
}

void keepReportChannel()
{
    if (reportFile())
        return;
    if (const int fd = dup(2); fd >= 0)
        reportFile() = fdopen(fd, "w");
}

void setIfUnset(const char* name, const QByteArray& value)
{
    if (qEnvironmentVariableIsEmpty(name))
        qputenv(name, value);
}

} // namespace

void useDefaultFlags(int* argc, char*** argv, std::initializer_list<const char*> flags)
{
    // libFuzzer keeps pointing into this array for the whole run.
    static std::vector<char*> merged;
    merged.assign(*argv, *argv + 1);
    for (const char* flag : flags)
        merged.push_back(const_cast<char*>(flag));
    merged.insert(merged.end(), *argv + 1, *argv + *argc);
    merged.push_back(nullptr);
    *argc = int(merged.size()) - 1;
    *argv = merged.data();
    noteArtifactPrefix(*argc, *argv);
}

void initializeDecoding()
{
    keepReportChannel();
}

void initialize()
{
    keepReportChannel();
    scratch() = std::make_unique<QTemporaryDir>(scratchParent() + QStringLiteral("/arnelia-fuzz-XXXXXX"));
    if (!scratch()->isValid())
        fail("a scratch folder can be made", scratch()->errorString());
    const QString home = scratchFolder();
    QDir(home).mkpath(QStringLiteral("config"));
    QDir(home).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    setIfUnset("SDL_AUDIODRIVER", "dummy");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/config")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home + QStringLiteral("/runtime")));
    SettingsStore::setFilePath(home + QStringLiteral("/config/arnelia.ini"));

    // QApplication keeps references to argc and argv for its whole life,
    // and libFuzzer's own flags are none of its business.
    static int argc = 1;
    static char name[] = "arnelia-fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
}

QString scratchFolder()
{
    return scratch() ? scratch()->path() : QString();
}

QString writeScratchFile(const QString& name, QByteArrayView bytes)
{
    const QString path = scratchFolder() + u'/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail("the scratch file can be written", path + QStringLiteral(": ") + file.errorString());
    // A small file reaches the disk only when Qt's buffer is flushed: a write
    // cut short shows there, not in what write() returned.
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush())
        fail("the scratch file can be written", path + QStringLiteral(": ") + file.errorString());
    return path;
}

QByteArrayView bytesOf(const uint8_t* data, size_t size)
{
    return QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

void saveFinding(const QString& name, const QImage& image)
{
    const QString path = QString::fromStdString(artifactPrefix()) + QStringLiteral("difference-") + name +
                         QStringLiteral(".png");
    FILE* out = reportFile() ? reportFile() : stderr;
    if (image.isNull())
        std::fprintf(out, "arnelia-fuzz: %s gives no picture\n", qPrintable(name));
    else if (image.save(path, "PNG"))
        std::fprintf(out, "arnelia-fuzz: %s's picture written to %s\n", qPrintable(name), qPrintable(path));
    else
        std::fprintf(out, "arnelia-fuzz: %s's picture could not be written to %s\n", qPrintable(name),
                     qPrintable(path));
}

void fail(const char* what, const QString& detail)
{
    FILE* out = reportFile() ? reportFile() : stderr;
    std::fprintf(out, "arnelia-fuzz: invariant broken: %s\n", what);
    if (!detail.isEmpty())
        std::fprintf(out, "arnelia-fuzz: %s\n", detail.toUtf8().constData());
    std::fflush(out);
    std::abort();
}

} // namespace fuzz

// LeakSanitizer's defaults for every fuzz target, however it is started;
// LSAN_OPTIONS from the environment still overrides them. (A target sets
// AddressSanitizer's own defaults, as the settings fuzzer does, apart.)
//
// intercept_tls_get_addr=0: clang 14's sanitizer runtime records the
// thread-local block of a library loaded after start (libjpeg's, made when
// Qt's JPEG plugin loads it) by guessing: a block that starts 16 bytes into
// a page is taken to follow an old glibc's header holding its start and
// size. Under AddressSanitizer the block comes from the sanitizer's own
// heap, where those 16 bytes are its chunk header; whenever the block lands
// there (which depends on everything allocated before it), the leak check at
// exit scans a made-up range such as 0x634-0x800001736 and dies of a
// segmentation fault. Not recording these blocks hides no leak: glibc
// allocates them with malloc and keeps them in its own table of each
// thread's blocks, so LeakSanitizer still reaches them and what they point
// to; our own thread-local variables live in the executable's static block,
// which it scans through each thread's descriptor (use_tls). Fewer roots
// can only report more, never less.
extern "C" const char* __lsan_default_options()
{
    return "intercept_tls_get_addr=0";
}
