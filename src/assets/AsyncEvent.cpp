/*
 * Starts an engine request for the first asset kind with a file at the path, then polls it once a
 * frame from a routine on MyCoroutine. Watch sets the order: Loading while the request runs,
 * Completed, then pooling. The routine shares ownership of the event, so Start needs one held by a
 * shared_ptr.
 */
#include "assets/AsyncEvent.h"

#include "assets/AssetManager.h"
#include "core/MyCoroutine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "util/UtilsString.h"

namespace {

const AssetKind* KindAt(std::string_view path) {
    for (const AssetKind& kind : AssetKinds::All())
        if (kind.exists && kind.loadAsync && kind.exists(path)) return &kind;
    return nullptr;
}

engine::Routine Watch(std::shared_ptr<AsyncEvent> event) {
    while (!event->Request.isDone()) {
        event->Loading();
        co_await engine::NextFrame{};
    }
    event->Completed();
    // The callbacks have already run and may have pooled this path themselves; an entry that
    // exists is kept.
    if (event->asset && !AssetManager::ContainsKey(event->Path)) {
        auto& pool = event->IsEver ? AssetManager::PoolOwnerEver() : AssetManager::PoolOwner();
        pool.emplace(event->Path, PoolObject{event->asset, static_cast<float>(engine::Time::realtimeSinceStartup()),
                                             UtilsString::RemoveSuffix(event->Path)});
    }
}

}  // namespace

void AsyncEvent::Start() {
    const std::string resourcePath = UtilsString::RemoveSuffix(Path);
    const AssetKind* kind = KindAt(resourcePath);
    if (kind) {
        type_ = kind->type;
        Request = kind->loadAsync(resourcePath);
    } else {
        // With no kind found, a request that is done at once and holds nothing lets Completed and
        // its callbacks still run.
        Request = AsyncLoadState{[] { return true; }, [] { return 1.0f; }, [] { return std::shared_ptr<void>(); }};
    }
    MyCoroutine* host = MyCoroutine::inst();
    if (!host) {
        engine::Log::Error("LoadAssetAsync: no engine to load " + Path);
        return;
    }
    host->StartCo(Watch(shared_from_this()), "AsyncEvent");
}

void AsyncEvent::Loading() { Progress = Request.progress ? Request.progress() : 0.0f; }

void AsyncEvent::Completed() {
    std::shared_ptr<void> result = Request.result ? Request.result() : nullptr;
    if (result) asset = Asset(std::move(result), type_);
    Progress = 1;
    // Set before the callbacks, so that they see a finished event.
    done_ = true;
    if (CallBack) CallBack(CallBackParama);
    CompletedEvent.Invoke(Path);
}
