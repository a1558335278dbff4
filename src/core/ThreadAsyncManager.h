#pragma once
// The second shared routine host, for loads, announcements and web requests.
// Its scene object "ThreadAsyncManager" is made on first read and kept across
// scene loads. Nothing here uses threads: "async" means a timed routine.
//
//   ThreadAsyncManager::StartCoro(PlayNumbers(n), "PlayNumbers");
//   ThreadAsyncManager::StopCoro("PlayNumbers");
#include <string>
#include <string_view>

#include "core/ThreadAsyncMono.h"
#include "engine/Coroutine.h"
#include "engine/Handle.h"

class ThreadAsyncManager {
public:
    // The live host, made when there is none; nullptr without a running engine.
    static ThreadAsyncMono* inst();

    // Runs `routine` on the host; `name` lets StopCoro(name) find it.
    // Returns 0 without an engine.
    static engine::RoutineId StartCoro(engine::Routine routine, std::string name = {});
    static void StopCoro(engine::RoutineId routine);
    // Stops every routine started under this name.
    static void StopCoro(std::string_view name);
    static void StopAllCoros();

private:
    static inline engine::Handle<ThreadAsyncMono> inst_;
};
