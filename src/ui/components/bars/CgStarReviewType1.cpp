/*
 * Builds a row of stars by cloning a source object and fills the first curCount of them, at once
 * or one by one. Init creates the stars and ends in Excute, which sets their state. PlayAni
 * empties them all and starts a timer whose ticks fill the next star through FillNext, so the
 * stars must exist before it is called.
 */
#include "ui/components/bars/CgStarReviewType1.h"

#include "assets/ObjectCloner.h"
#include "sound/SoundManager.h"
#include "engine/World.h"
#include "util/UtilsGameObject.h"

// The centred layout works outwards from the middle. With offset 40, five stars sit at 0, -40, 40,
// -80, 80, and four at -20, 20, -60, 60. Stars fill by index, so they light up from the centre
// too.
float CgStarReviewType1::StarX(SortType sort, int i, int count, int xOffset) {
    if (sort == SortType::Line) return static_cast<float>(i * xOffset);
    int pos = 0;
    if (count % 2 == 1) {
        int k = (i + 1) / 2;
        pos = (i == 0) ? 0 : (i % 2 == 1 ? -k * xOffset : k * xOffset);
    } else {
        int half = xOffset / 2;
        int k = i / 2;
        int d = half + k * xOffset;
        pos = i % 2 == 0 ? -d : d;
    }
    return static_cast<float>(pos);
}

void CgStarReviewType1::Init(int _allcount, SortType _sortType, int _curCount) {
    if (!starSource) return;
    sortType = _sortType;
    isInit = true;
    starSource->SetActive(false);
    stars.clear();
    if (!starParent) {
        engine::GameObject* go = gameObject().world().CreateGameObject("starParent", &gameObject());
        go->transform().SetLocalPosition(glm::vec3(0));
        starParent = go;
    } else {
        // Removes the stars of an earlier Init, which would otherwise stay beneath the new ones.
        UtilsGameObject::CleanChildren(starParent.Get());
    }
    allCount = _allcount;
    curCount = _curCount;
    if (sortType == SortType::Line || sortType == SortType::LineCenter) {
        for (int i = 0; i < allCount; ++i) {
            engine::GameObject* star = ObjectCloner::Clone(starSource.Get());
            if (!star) continue;
            star->SetParent(starParent.Get(), false);
            // The source was hidden above, so its clone has to be switched on.
            star->SetActive(true);
            star->transform().SetLocalPosition({StarX(sortType, i, allCount, XOffset), 0, 0});
            stars.emplace_back(star->GetOrAddComponent<CgStarReviewItem>());
        }
    }
    Excute();
}

void CgStarReviewType1::Set(int _allcount, int _curCount) {
    if (!isInit) {
        Init(_allcount, _curCount);
        return;
    }
    Excute();
}

void CgStarReviewType1::Excute() {
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->Active(static_cast<int>(i) < curCount);
}

void CgStarReviewType1::PlayAni() {
    for (auto& s : stars)
        if (s) s->Active(false);
    curInd = 0;
    if (curCount <= 0) return;
    engine::Handle<CgStarReviewType1> self(this);
    timer = std::make_unique<CgTimerCs>(
        1.0f,
        [self] {
            if (self) self->FillNext();
        },
        curCount);
    timer->Start();
}

void CgStarReviewType1::FillNext() {
    PlayAniIndex(curInd++);
    // With curCount 3 the ticks fill indexes 0, 1 and 2, and the timer stops once curInd reaches
    // 3.
    if (curInd >= curCount && timer) timer->Stop();
}

void CgStarReviewType1::PlayAniIndex(int index) {
    // Checked before the sound, so an index without a live star stays silent.
    if (index < 0 || index >= static_cast<int>(stars.size()) || !stars[static_cast<std::size_t>(index)]) return;
    SoundManager::inst().PlaySe(kFillSound);
    CgStarReviewItem* star = stars[static_cast<std::size_t>(index)].Get();
    star->Active(true);
    star->PlayTween();
}
