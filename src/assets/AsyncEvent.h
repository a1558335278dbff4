#pragma once
// One asynchronous load from the resources folder, watched by a routine on
// the shared routine host until the engine's request is done.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "assets/Asset.h"
#include "assets/AssetKind.h"
#include "util/CallbackList.h"

class AsyncEvent : public std::enable_shared_from_this<AsyncEvent> {
public:
    std::function<void(std::any)> CallBack;
    std::any CallBackParama;
    std::string Path;
    // Raised with Path once the load is done, after CallBack.
    CallbackList<std::string> CompletedEvent;
    Asset asset;
    float Progress = 0;
    bool IsEver = false;
    AsyncLoadState Request;

    // Begins the load and the routine that watches it.
    void Start();
    void Loading();
    void Completed();
    bool IsDone() const { return done_; }

private:
    bool done_ = false;
    std::type_index type_ = typeid(void);
};
