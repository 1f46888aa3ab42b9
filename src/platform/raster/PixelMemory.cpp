// Kept blocks of pixel memory; why they are kept is in PixelMemory.h.
#include "platform/raster/PixelMemory.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <mutex>
#include <new>

namespace gdi::detail {

namespace {

// Smaller blocks are cheap to get from the C library, which keeps them.
constexpr size_t kSmallestKept = size_t(64) << 10;
// Enough for every bitmap one effect routine on the scene has at a time
// (two colour images, a DIB section and three masks), with room to spare.
constexpr size_t kMostBlocks = 12;
constexpr size_t kMostBytes = size_t(24) << 20;
constexpr std::align_val_t kAlignment{64};

struct Block {
    void* memory;
    size_t bytes;
};

class KeptBlocks {
public:
    void* take(size_t bytes)
    {
        if (bytes >= kSmallestKept) {
            const std::lock_guard lock(m_mutex);
            // The latest block of the size first: it is the likeliest to be
            // in the cache still.
            for (size_t i = m_blocks.size(); i-- > 0;) {
                if (m_blocks[i].bytes != bytes)
                    continue;
                void* memory = m_blocks[i].memory;
                m_total -= bytes;
                m_blocks.erase(m_blocks.begin() + std::ptrdiff_t(i));
                return memory;
            }
        }
        return ::operator new(bytes, kAlignment, std::nothrow);
    }

    void give(void* memory, size_t bytes) noexcept
    {
        if (!memory)
            return;
        if (bytes < kSmallestKept || bytes > kMostBytes) {
            ::operator delete(memory, kAlignment);
            return;
        }
        std::vector<Block> dropped;
        {
            const std::lock_guard lock(m_mutex);
            try {
                m_blocks.push_back({memory, bytes});
            } catch (const std::bad_alloc&) {
                ::operator delete(memory, kAlignment);
                return;
            }
            m_total += bytes;
            // The oldest go first.
            size_t drop = 0;
            size_t total = m_total;
            while (m_blocks.size() - drop > kMostBlocks || total > kMostBytes) {
                total -= m_blocks[drop].bytes;
                ++drop;
            }
            for (size_t i = 0; i < drop; ++i)
                ::operator delete(m_blocks[i].memory, kAlignment);
            m_blocks.erase(m_blocks.begin(), m_blocks.begin() + std::ptrdiff_t(drop));
            m_total = total;
        }
    }

    size_t total()
    {
        const std::lock_guard lock(m_mutex);
        return m_total;
    }

    void releaseAll() noexcept
    {
        std::vector<Block> blocks;
        {
            const std::lock_guard lock(m_mutex);
            blocks.swap(m_blocks);
            m_total = 0;
        }
        for (const Block& block : blocks)
            ::operator delete(block.memory, kAlignment);
    }

private:
    std::mutex m_mutex;
    std::vector<Block> m_blocks;
    size_t m_total = 0;
};

// Never destroyed: an image may give its memory back during the program's
// exit, after other statics are gone.
KeptBlocks& keptBlocks()
{
    static KeptBlocks* blocks = new KeptBlocks;
    return *blocks;
}

// The blocks are kept for the bursts of drawing inside one run of script
// lines; once the program's event loop has nothing left to do (the game waits
// for the player or a timer), they go back to the system. Hooked to the main
// thread's loop the first time a block is kept there.
void releaseWhenTheLoopWaits()
{
    static std::atomic<bool> hooked{false};
    if (hooked.load(std::memory_order_relaxed))
        return;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(app->thread());
    if (!dispatcher || hooked.exchange(true))
        return;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher,
                     [] { releaseKeptPixelMemory(); }, Qt::DirectConnection);
}

// An image's block starts with this header; the pixels follow it.
struct ImageHeader {
    size_t bytes;
};
constexpr size_t kHeaderBytes = 64; // keeps the pixels 64-byte aligned
static_assert(sizeof(ImageHeader) <= kHeaderBytes);

void giveImageMemory(void* block)
{
    givePixelMemory(block, static_cast<ImageHeader*>(block)->bytes);
}

} // namespace

void* takePixelMemory(size_t bytes)
{
    return keptBlocks().take(bytes == 0 ? 1 : bytes);
}

void givePixelMemory(void* block, size_t bytes) noexcept
{
    keptBlocks().give(block, bytes == 0 ? 1 : bytes);
    if (bytes < kSmallestKept)
        return;
    try {
        releaseWhenTheLoopWaits();
    } catch (...) {
        // Without the hook the blocks stay kept, within their budget.
    }
}

void releaseKeptPixelMemory() noexcept
{
    keptBlocks().releaseAll();
}

size_t keptPixelBytes()
{
    return keptBlocks().total();
}

QImage pixelImage(int width, int height, QImage::Format format)
{
    if (width <= 0 || height <= 0)
        return {};
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    const size_t bytesPerLine = (size_t(width) * size_t(depth) + 31) / 32 * 4;
    const size_t bytes = kHeaderBytes + bytesPerLine * size_t(height);
    void* block = takePixelMemory(bytes);
    if (!block)
        return {};
    static_cast<ImageHeader*>(block)->bytes = bytes;
    uchar* pixels = static_cast<uchar*>(block) + kHeaderBytes;
    QImage image(pixels, width, height, qsizetype(bytesPerLine), format, giveImageMemory, block);
    if (image.isNull())
        givePixelMemory(block, bytes);
    return image;
}

} // namespace gdi::detail
