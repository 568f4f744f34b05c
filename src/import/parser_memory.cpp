#include "import/parser_memory.h"

#include <lcms2_plugin.h>

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "import/measurement_file_error.h"

namespace quendal {
namespace {

// As Little CMS's own allocator: a larger block is refused.
constexpr cmsUInt32Number kLargestBlock = 512u * 1024 * 1024;
// What one load may hold at once: the parser's first blocks, then some times the file. Charts
// take about 5 times their size; a file of one-character values (2 bytes each) up to 13: an
// 8-byte pointer and an 8-byte string each, in blocks that double.
constexpr std::size_t kLoadFloor = 4u * 1024 * 1024;
constexpr std::size_t kLoadBytesPerFileByte = 16;

// Before every block the parser gets: its size, and its place in the ring of the load that
// allocated it (or itself alone, when no load was in progress).
struct alignas(std::max_align_t) BlockHeader {
    BlockHeader* previous;
    BlockHeader* next;
    cmsUInt32Number size;
};

enum CutReason { kNotCut, kOutOfMemory, kOverBudget };

struct Load {
    BlockHeader ring{&ring, &ring, 0};
    std::jmp_buf cutShort;
    std::size_t budget = 0;
    std::size_t held = 0;
    std::size_t peak = 0;
};

thread_local std::size_t peakOfLastLoad = 0;

thread_local Load* loadInProgress = nullptr;

void attach(BlockHeader* header) {
    if (loadInProgress == nullptr) {
        header->previous = header->next = header;
        return;
    }
    loadInProgress->held += header->size;
    loadInProgress->peak = std::max(loadInProgress->peak, loadInProgress->held);
    BlockHeader& ring = loadInProgress->ring;
    header->previous = &ring;
    header->next = ring.next;
    ring.next->previous = header;
    ring.next = header;
}

void detach(BlockHeader* header) {
    if (loadInProgress != nullptr && header->next != header) {
        loadInProgress->held -= header->size;
    }
    header->previous->next = header->next;
    header->next->previous = header->previous;
    header->previous = header->next = header;
}

BlockHeader* headerOf(void* block) {
    return static_cast<BlockHeader*>(block) - 1;
}

void* allocate(cmsContext, cmsUInt32Number size) {
    // Only Little CMS's C frames lie between here and the load: a long jump skips no destructor.
    if (loadInProgress != nullptr && loadInProgress->held + size > loadInProgress->budget) {
        std::longjmp(loadInProgress->cutShort, kOverBudget);
    }
    void* memory = size <= kLargestBlock ? std::malloc(sizeof(BlockHeader) + size) : nullptr;
    if (memory == nullptr) {
        if (loadInProgress != nullptr) {
            std::longjmp(loadInProgress->cutShort, kOutOfMemory);
        }
        return nullptr;
    }
    auto* header = static_cast<BlockHeader*>(memory);
    header->size = size;
    attach(header);
    return header + 1;
}

void release(cmsContext, void* block) {
    if (block != nullptr) {
        BlockHeader* header = headerOf(block);
        detach(header);
        std::free(header);
    }
}

void* reallocate(cmsContext context, void* block, cmsUInt32Number size) {
    if (block == nullptr) {
        return allocate(context, size);
    }
    void* moved = allocate(context, size);
    if (moved != nullptr) {
        std::memcpy(moved, block, std::min(size, headerOf(block)->size));
        release(context, block);
    }
    return moved;
}

cmsPluginMemHandler memoryPlugin = {
    {cmsPluginMagicNumber, 2060, cmsPluginMemHandlerSig, nullptr},
    allocate,
    release,
    reallocate,
    nullptr,
    nullptr,
    nullptr,
};

// After a load cut short: every block it had is freed.
void forget(Load& load) {
    loadInProgress = nullptr;
    peakOfLastLoad = load.peak;
    while (load.ring.next != &load.ring) {
        BlockHeader* header = load.ring.next;
        detach(header);
        std::free(header);
    }
}

}  // namespace

void* parserMemoryPlugin() {
    return &memoryPlugin;
}

std::size_t parserBudgetFor(std::size_t fileSize) {
    return kLoadFloor + kLoadBytesPerFileByte * fileSize;
}

std::size_t parserPeakOfLastLoad() {
    return peakOfLastLoad;
}

cmsHANDLE loadCgats(cmsContext context, std::string_view bytes) {
    Load load;
    load.budget = parserBudgetFor(bytes.size());
    loadInProgress = &load;
    switch (setjmp(load.cutShort)) {
        case kNotCut:
            break;
        case kOverBudget:
            forget(load);
            throw MeasurementFileError("the parser asked for more memory than a file of " +
                                       std::to_string(bytes.size()) + " bytes can need (" +
                                       std::to_string(load.budget / (1024 * 1024)) + " MB)");
        default:
            forget(load);
            throw std::bad_alloc();
    }
    cmsHANDLE it8 =
        cmsIT8LoadFromMem(context, bytes.data(), static_cast<cmsUInt32Number>(bytes.size()));
    loadInProgress = nullptr;
    peakOfLastLoad = load.peak;
    // What the handle holds outlives this load: its blocks leave the ring.
    while (load.ring.next != &load.ring) {
        detach(load.ring.next);
    }
    return it8;
}

}  // namespace quendal
