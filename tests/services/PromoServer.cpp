/*
 * Runs the recommended-apps server as a child process and builds the data it serves. The
 * constructor forks, starts the Python tool and waits for the line in which the tool prints its
 * port; the destructor kills the child and collects it. When the start fails the port stays 0, so
 * callers check Running before they use Url. The free functions make list text and icons and lay
 * them out in a folder that can be passed as root.
 */
#include "PromoServer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace promotest {

PromoServer::PromoServer(const std::filesystem::path& root, std::vector<std::string> flags) {
    int out[2];
    if (pipe(out) != 0) return;
    // Port 0 lets the system choose a free one, which is why the port has to be read back. Extra
    // flags go after these.
    std::vector<std::string> args = {"python3", std::string(ACORN_SOURCE_DIR) + "/tools/promo-server/promo-server",
                                     "--root", root.string(), "--port", "0", "--quit-after", "120"};
    args.insert(args.end(), flags.begin(), flags.end());
    pid_ = fork();
    if (pid_ == 0) {
        // The child's standard output becomes the pipe; both original ends are then surplus and
        // are closed.
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        // execvp needs a null-terminated array of mutable pointers. They point into args, which
        // stays alive until the new program replaces this one.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execvp("python3", argv.data());
        // Reached only if execvp failed. _exit skips the exit handlers and buffered output that
        // the child inherited from the test process.
        _exit(127);
    }
    // The parent has to close its write end, or fgets below would never see the end of the pipe if
    // the child died without printing.
    close(out[1]);
    FILE* in = fdopen(out[0], "r");
    char line[64] = {};
    if (in && std::fgets(line, sizeof line, in)) std::sscanf(line, "port %d", &port_);
    if (in) std::fclose(in);
}

PromoServer::~PromoServer() {
    // pid_ is -1 if the pipe or the fork failed, and kill(-1) would signal every process this user
    // may signal.
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    // Collects the killed child so that it does not remain as a zombie.
    waitpid(pid_, nullptr, 0);
}

std::string PromoServer::Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

std::string Record(int id, int weight, const std::string& pos, const std::string& filterApp, int state,
                   const std::string& link) {
    // The list sits in a JSON object that is itself a string, so its inner quotes are escaped:
    // [1,2] becomes "{\"listInt\":[1,2]}".
    auto quoted = [](const std::string& list) { return "\"{\\\"listInt\\\":" + list + "}\""; };
    const std::string web = link.empty() ? "https://play.google.com/store/apps/details?id=org.acorn.app" +
                                               std::to_string(id)
                                         : link;
    return "{\"id\":" + std::to_string(id) + ",\"web\":\"\",\"cn\":\"应用" + std::to_string(id) +
           "\",\"web_and\":\"" + web + "\",\"en\":\"App " + std::to_string(id) + "\",\"hant\":\"應用" +
           std::to_string(id) + "\",\"weight\":" + std::to_string(weight) + ",\"filterApp\":" + quoted(filterApp) +
           ",\"state\":" + std::to_string(state) + ",\"andID\":\"org.acorn.app" + std::to_string(id) +
           "\",\"adIcon\":0,\"pos\":" + quoted(pos) + "}";
}

std::string ListText(const std::vector<std::string>& records) {
    std::string text = "{\"list\":[";
    for (std::size_t i = 0; i < records.size(); ++i) text += (i ? "," : "") + records[i];
    return text + "]}";
}

std::vector<int> Ids(const std::vector<InterpolateNew>& list) {
    std::vector<int> ids;
    for (const auto& e : list) ids.push_back(e.id);
    return ids;
}

std::vector<unsigned char> Jpeg(int side) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 240, 160, 40));
    // The picture goes through a temporary file, and the process id in its name keeps test
    // programs running side by side apart.
    const std::string file = std::filesystem::temp_directory_path() / ("acorn-icon-" + std::to_string(getpid()) + ".jpg");
    IMG_SaveJPG(s, file.c_str(), 80);
    SDL_FreeSurface(s);
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(file);
    return bytes;
}

void MakeSampleFolder(const std::filesystem::path& root, const std::string& listText, const std::vector<int>& iconIds) {
    std::filesystem::create_directories(root / "table/Android/Google");
    // The temporary stream closes at the end of this statement, so the list is fully written
    // before anything reads it.
    std::ofstream(root / "table/Android/Google/InterpolateNew.txt") << listText;
    std::filesystem::create_directories(root / "InterpolateIcon");
    const auto jpeg = Jpeg(64);
    for (int id : iconIds) {
        std::ofstream out(root / "InterpolateIcon" / (std::to_string(id) + ".jpg"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
    }
}

}  // namespace promotest
