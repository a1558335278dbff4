#pragma once
// The ad unit ids of the two AdMob accounts, settings of the setup file
// ("admob_banner", "admob_interstitial", "admob_video"); both accounts give
// the first set. Nothing calls getid: the house network needs no ids.
#include <string>

struct AdmobId {
    std::string heng;   // banner
    std::string ye;     // interstitial
    std::string video;  // rewarded
};

class GetAdmobAppID {
public:
    enum class Account { One = 0, Two = 1 };
    static inline Account account = Account::One;

    static AdmobId getid();
};
