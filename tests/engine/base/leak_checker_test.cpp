#include <cstdint>
#include <cstdlib>
#include <future>
#include <thread>
#include <vector>

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

constexpr std::uintptr_t kPage = 4096;
constexpr std::uintptr_t kIntoThePage = 16;  // where the leak checker misreads a block

/// Takes pieces the size of the library's block from this thread's heap until the next one it
/// hands out, the block, starts 16 bytes into a page; then asks for the block. The pieces taken
/// stay with the caller.
char* blockSixteenBytesIntoAPage(char* (*blockOfThisThread)(), std::vector<void*>& taken) {
    std::uintptr_t last = 0;
    for (int piece = 0; piece < 4096; ++piece) {
        taken.push_back(std::malloc(32));
        const auto at = reinterpret_cast<std::uintptr_t>(taken.back());
        const std::uintptr_t step = at - last;
        last = at;
        if (piece > 0 && (at + step) % kPage == kIntoThePage) break;
    }
    return blockOfThisThread();
}

// A sanitized program checks for leaks as it exits, and scans every living thread's storage as it
// does. A thread whose block of a library opened at run time starts 16 bytes into a page, as a
// graphics driver's may, made that check crash after all its tests had passed. This leaves such a
// thread alive for it: the test fails as its process ends if the check crashes.
TEST(LeakChecker, ScansTheStorageThatAnOpenedLibraryGivesEachThread) {
#ifndef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "only a build with the address sanitizer checks for leaks";
#endif
    void* library = dlopen(THREAD_STORAGE_LIBRARY, RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto blockOfThisThread =
        reinterpret_cast<char* (*)()>(dlsym(library, "blockOfThisThread"));
    ASSERT_NE(blockOfThisThread, nullptr);

    bool placed = false;
    for (int thread = 0; thread < 32 && !placed; ++thread) {
        std::promise<bool> where;
        std::future<bool> answer = where.get_future();
        std::thread([blockOfThisThread, where = std::move(where)]() mutable {
            std::vector<void*> taken;
            const char* block = blockSixteenBytesIntoAPage(blockOfThisThread, taken);
            const bool there = reinterpret_cast<std::uintptr_t>(block) % kPage == kIntoThePage;
            where.set_value(there);
            if (there) std::promise<void>().get_future().wait();  // alive at the check, for good
            for (void* piece : taken) std::free(piece);
        }).detach();
        placed = answer.get();
    }
    ASSERT_TRUE(placed) << "no thread's block started 16 bytes into a page";
}

}  // namespace
