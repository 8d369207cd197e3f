/*
 * Checks which registry Registry::Global returns: the process's own by default, or the one a Scope
 * has made current on this thread. Get creates an instance on first use while Find only looks, so
 * a null Find proves that nothing leaked into a registry. The tests cover nested scopes, parallel
 * threads and lookups made from destructors.
 */
#include <string>
#include <thread>
#include <vector>

#include "runtime/core/Log.h"
#include "runtime/core/Registry.h"
#include "support/ResetTest.h"

namespace {

using rt::Registry;

// Starts at 0, so a value other than 0 shows that a test has been at this very instance.
struct Counter {
    int value = 0;
};

// On destruction, notes which counter the registry current at that moment holds.
struct Witness {
    const Counter** seen = nullptr;
    ~Witness() {
        if (seen) *seen = Registry::Global().Find<Counter>();
    }
};

using RegistryTest = testsupport::ResetTest;

TEST_F(RegistryTest, AScopeMakesItsRegistryCurrentUntilItEnds) {
    Registry& process = Registry::Global();
    // The 7 marks the process's counter; it must come back unchanged once both scopes have ended.
    process.Get<Counter>().value = 7;
    Registry outer;
    Registry inner;
    {
        const Registry::Scope first(outer);
        EXPECT_EQ(&Registry::Global(), &outer);
        EXPECT_EQ(Registry::Global().Find<Counter>(), nullptr) << "a new registry starts empty";
        Registry::Global().Get<Counter>().value = 1;
        {
            const Registry::Scope second(inner);
            EXPECT_EQ(&Registry::Global(), &inner);
        }
        EXPECT_EQ(&Registry::Global(), &outer);
        EXPECT_EQ(Registry::Global().Get<Counter>().value, 1);
    }
    EXPECT_EQ(&Registry::Global(), &process);
    EXPECT_EQ(Registry::Global().Get<Counter>().value, 7);
}

TEST_F(RegistryTest, EachThreadPlaysAgainstItsOwnInstances) {
    Registry& process = Registry::Global();
    constexpr int kThreads = 4;
    // Sized before the threads start, so each thread writes only to its own element and nothing is
    // reallocated meanwhile.
    std::vector<int> counts(kThreads);
    std::vector<std::vector<std::string>> lines(kThreads);
    Registry* unscoped = nullptr;
    {
        // The jthreads join when this block ends, so the results below are read only after the
        // threads have finished.
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([t, &counts, &lines] {
                Registry own;
                const Registry::Scope scope(own);
                // The sink is set inside the scope, so each thread's log line must reach its own
                // list and no other.
                rt::Log::SetSink(
                    [&mine = lines[static_cast<size_t>(t)]](rt::LogLevel, std::string_view line) {
                        mine.emplace_back(line);
                    });
                // The bound is inclusive: thread 0 counts to 1 and thread 3 to 3001. Different
                // totals would expose a shared counter.
                for (int i = 0; i <= t * 1000; ++i) ++Registry::Global().Get<Counter>().value;
                rt::Log::Warning("thread " + std::to_string(t));
                counts[static_cast<size_t>(t)] = Registry::Global().Get<Counter>().value;
            });
        }
        threads.emplace_back([&unscoped] { unscoped = &Registry::Global(); });
    }
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(counts[static_cast<size_t>(t)], t * 1000 + 1);
        EXPECT_EQ(lines[static_cast<size_t>(t)],
                  std::vector<std::string>{"thread " + std::to_string(t)});
    }
    EXPECT_EQ(unscoped, &process) << "a thread without a scope uses the process's registry";
    EXPECT_EQ(process.Find<Counter>(), nullptr);
}

TEST_F(RegistryTest, DestructorsLookUpTheirOwnRegistry) {
    // Gives the process a counter too, so a lookup in the wrong registry would yield a different
    // address and not just null.
    Registry::Global().Get<Counter>();
    const Counter* seen = nullptr;
    const Counter* own = nullptr;
    {
        Registry player;
        {
            const Registry::Scope scope(player);
            own = &Registry::Global().Get<Counter>();
            Registry::Global().Get<Witness>().seen = &seen;
        }
        // Destroyed with no scope of its own: the witness must still find this registry's
        // counter, not the process's.
    }
    EXPECT_EQ(seen, own);

    Registry reused;
    {
        const Registry::Scope scope(reused);
        own = &Registry::Global().Get<Counter>();
        Registry::Global().Get<Witness>().seen = &seen;
    }
    // Reset must make the registry current while it destroys its instances, just as the destructor
    // does, and leave it empty.
    reused.Reset();
    EXPECT_EQ(seen, own);
    EXPECT_EQ(reused.Find<Counter>(), nullptr);
}

}  // namespace
