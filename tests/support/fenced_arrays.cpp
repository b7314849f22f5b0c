/*
 * Replaces the array forms of operator new and delete, placing arrays against an inaccessible page
 * while fencing is on. A fixed table remembers each mapping, so delete can tell these arrays from
 * those of malloc even after fencing has ended.
 */
#include "tests/support/fenced_arrays.h"

#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <new>

namespace {

struct Fenced {
    void* array = nullptr;
    void* mapping = nullptr;
    std::size_t length = 0;
};

bool fencing = false;
std::array<Fenced, 256> fenced{};

void* fenced_array(std::size_t size) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // Rounds up to whole pages: with 4096-byte pages, 5000 bytes give 8192, and the array starts
    // at offset 3192 to end at the fence.
    const std::size_t pages = (size + page - 1) / page * page;
    void* mapping =
        ::mmap(nullptr, pages + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) {
        throw std::bad_alloc();
    }
    ::mprotect(static_cast<char*>(mapping) + pages, page, PROT_NONE);
    // Byte arrays need no alignment, so the array may end exactly at the fence.
    void* array = static_cast<char*>(mapping) + pages - size;
    for (Fenced& slot : fenced) {
        if (slot.array == nullptr) {
            slot = {array, mapping, pages + page};
            return array;
        }
    }
    std::abort();  // more fenced arrays alive than a test needs
}

}  // namespace

FencedArrays::FencedArrays() {
    fencing = true;
}

FencedArrays::~FencedArrays() {
    fencing = false;
}

void* operator new[](std::size_t size) {
    if (fencing) {
        return fenced_array(size);
    }
    // malloc(0) may return null, which would be mistaken here for exhausted memory.
    if (void* array = std::malloc(size == 0 ? 1 : size)) {
        return array;
    }
    throw std::bad_alloc();
}

void operator delete[](void* array) noexcept {
    for (Fenced& slot : fenced) {
        // Free slots hold null, so without the first test deleting null would match one of them.
        if (array != nullptr && slot.array == array) {
            ::munmap(slot.mapping, slot.length);
            slot = {};
            return;
        }
    }
    std::free(array);
}

void operator delete[](void* array, std::size_t) noexcept {
    operator delete[](array);
}
