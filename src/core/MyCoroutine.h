#pragma once
// The shared routine host: routines started here outlive the window or state
// that started them. Its scene object "MyCoroutine" is made on first read
// and kept across scene loads.
//
//   MyCoroutine::inst()->StartCo(LoadPreResource(), "LoadPreResource");
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Handle.h"

class MyCoroutine : public engine::Component {
public:
    MyCoroutine() { WantHooks(0); }

    // The live host, made when there is none; nullptr without a running engine.
    static MyCoroutine* inst();

    // Runs `routine` on this host; `name` lets Stop(name) find it.
    engine::RoutineId StartCo(engine::Routine routine, std::string name = {});
    void Stop(std::string_view methodName) { StopCoroutine(methodName); }
    void Stop(engine::RoutineId routine) { StopCoroutine(routine); }
    void StopAll() { StopAllCoroutines(); }

private:
    static inline engine::Handle<MyCoroutine> inst_;
};
