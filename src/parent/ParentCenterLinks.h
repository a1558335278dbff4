#pragma once
// What the about page shares, copies and opens: settings of the setup file
// ("public_account", "share_title", "share_tagline", "store_url").
#include <string>

struct ParentCenterLinks {
    std::string publicAccount;
    std::string title;
    std::string tagline;
    std::string storeUrl;

    static ParentCenterLinks FromSetup();
    // The app's package id: the "id" parameter of the store link.
    std::string AppPackage() const;
};
