#pragma once
// The project's recommended-apps server (tools/promo-server) started on a
// free loopback port for one test, with its fault flags, and stopped with the
// object. A folder in the server's layout is made by MakeSampleFolder.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "services/promo/InterpolateNew.h"

namespace promotest {

class PromoServer {
public:
    PromoServer(const std::filesystem::path& root, std::vector<std::string> flags = {});
    ~PromoServer();
    PromoServer(const PromoServer&) = delete;
    PromoServer& operator=(const PromoServer&) = delete;

    bool Running() const { return port_ > 0; }
    // "http://127.0.0.1:PORT/"
    std::string Url() const;

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

// One list record as the server file holds it.
std::string Record(int id, int weight, const std::string& pos = "[0,1,2]", const std::string& filterApp = "[]",
                   int state = 0, const std::string& link = "");
std::string ListText(const std::vector<std::string>& records);
// The ids of a list, in order.
std::vector<int> Ids(const std::vector<InterpolateNew>& list);
// A real JPEG of `side` pixels.
std::vector<unsigned char> Jpeg(int side);
// Writes the list for the Google platform and a JPEG icon per id.
void MakeSampleFolder(const std::filesystem::path& root, const std::string& listText, const std::vector<int>& iconIds);

}  // namespace promotest
