#include "import/parser_memory.h"

#include <lcms2_plugin.h>

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

namespace quendal {
namespace {

// As Little CMS's own allocator: a larger block is refused.
constexpr cmsUInt32Number kLargestBlock = 512u * 1024 * 1024;

// Before every block the parser gets: its size, and its place in the ring of the load that
// allocated it (or itself alone, when no load was in progress).
struct alignas(std::max_align_t) BlockHeader {
    BlockHeader* previous;
    BlockHeader* next;
    cmsUInt32Number size;
};

struct Load {
    BlockHeader ring{&ring, &ring, 0};
    std::jmp_buf cutShort;
};

thread_local Load* loadInProgress = nullptr;

void attach(BlockHeader* header) {
    if (loadInProgress == nullptr) {
        header->previous = header->next = header;
        return;
    }
    BlockHeader& ring = loadInProgress->ring;
    header->previous = &ring;
    header->next = ring.next;
    ring.next->previous = header;
    ring.next = header;
}

void detach(BlockHeader* header) {
    header->previous->next = header->next;
    header->next->previous = header->previous;
    header->previous = header->next = header;
}

BlockHeader* headerOf(void* block) {
    return static_cast<BlockHeader*>(block) - 1;
}

void* allocate(cmsContext, cmsUInt32Number size) {
    void* memory = size <= kLargestBlock ? std::malloc(sizeof(BlockHeader) + size) : nullptr;
    if (memory == nullptr) {
        if (loadInProgress != nullptr) {
            std::longjmp(loadInProgress->cutShort, 1);  // only Little CMS's C frames are left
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

}  // namespace

void* parserMemoryPlugin() {
    return &memoryPlugin;
}

cmsHANDLE loadCgats(cmsContext context, std::string_view bytes) {
    Load load;
    loadInProgress = &load;
    if (setjmp(load.cutShort) != 0) {
        loadInProgress = nullptr;
        while (load.ring.next != &load.ring) {
            BlockHeader* header = load.ring.next;
            detach(header);
            std::free(header);
        }
        throw std::bad_alloc();
    }
    cmsHANDLE it8 =
        cmsIT8LoadFromMem(context, bytes.data(), static_cast<cmsUInt32Number>(bytes.size()));
    loadInProgress = nullptr;
    // What the handle holds outlives this load: its blocks leave the ring.
    while (load.ring.next != &load.ring) {
        detach(load.ring.next);
    }
    return it8;
}

}  // namespace quendal
