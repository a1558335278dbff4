#pragma once
// A star rating: `allCount` copies of a star template laid out in a line
// (from 0, or centred), the first `curCount` filled; PlayAni fills them one
// a second with a sound.
#include <memory>
#include <vector>

#include "core/CgTimerCs.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui/components/bars/CgStarReviewItem.h"

class CgStarReviewType1 : public engine::Component {
public:
    enum class SortType { Line = 0, LineCenter = 1, Berzier = 2, BerzierCenter = 3 };
    // The sound of a star filling.
    static constexpr std::int64_t kFillSound = 40100004;

    CgStarReviewType1() { WantHooks(0); }

    engine::Handle<engine::GameObject> starParent;
    engine::Handle<engine::GameObject> starSource;  // the star template (kept hidden)
    int allCount = 3;
    int curCount = 1;
    SortType sortType = SortType::Line;
    int berzierYOffset = 0;
    int XOffset = 0;
    std::vector<engine::Handle<CgStarReviewItem>> stars;
    bool isInit = false;
    std::unique_ptr<CgTimerCs> timer;
    int curInd = 0;

    void Init(int _allcount, SortType _sortType, int _curCount = 0);
    void Init(int _allcount, int _curCount = 0) { Init(_allcount, sortType, _curCount); }
    // The first call works as Init; later calls only show the count again.
    void Set(int _allcount, int _curCount = 0);
    // The first curCount filled, the others empty.
    void Excute();
    // All empty, then one more filled each second, curCount times.
    void PlayAni();
    void PlayAniIndex(int index);

    // Where star i of `count` sits for the sort type.
    static float StarX(SortType sort, int i, int count, int xOffset);

protected:
    void OnDestroy() override { timer.reset(); }

private:
    void FillNext();
};
