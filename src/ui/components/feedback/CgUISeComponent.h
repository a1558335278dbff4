#pragma once
// Plays an interface sound (40100000 + type) when its object is clicked,
// created, first ticks or is enabled; the custom form plays a given id or clip.
#include <cstdint>
#include <memory>

#include "engine/Component.h"

namespace engine {
class AudioClip;
}

class CgUISeComponent : public engine::Component {
public:
    enum class SeType {
        Right1 = 1,
        Right2 = 2,
        Right3 = 3,
        Right4 = 4,
        Right5 = 5,
        Click1 = 11,
        Click2 = 12,
        Error1 = 21,
        Error3_BUDUIO = 21,
        Error2 = 22,
        Fail1 = 41,
        Fail2 = 42,
        Success1 = 51,
        Bi = 101,
        NiZhenBang = 111,
    };
    enum class PlayTime { Click = 0, Create = 1, FirstTick = 2, Enable = 3 };

    CgUISeComponent() { WantHooks(0); }

    float ClickCD = 0.5f;
    SeType type = SeType::Click1;
    PlayTime playTime = PlayTime::Click;

    static std::int64_t SoundId(SeType t) { return 40100000 + static_cast<std::int64_t>(t); }
    virtual void PlaySe();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
};

class CgUISeCustomComponent : public CgUISeComponent {
public:
    enum class SeAssetType { AssetId = 0, AudioAssetObject = 1 };

    SeAssetType assetType = SeAssetType::AssetId;
    int SeId = 0;
    std::shared_ptr<engine::AudioClip> ac;

    void PlaySe() override;
};
