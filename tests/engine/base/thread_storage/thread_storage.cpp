// A library, opened by tests/engine/base/leak_checker_test.cpp, with a block of storage of each
// thread's own. Opened at run time, it gets that block from the heap in each thread that asks.

alignas(16) thread_local char block[32];

extern "C" char* blockOfThisThread() {
    return block;
}
