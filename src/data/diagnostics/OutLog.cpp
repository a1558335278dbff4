/*
 * Copies engine log messages to a file and lists exceptions in a debug panel. The two paths run
 * apart: HandleLog puts messages in one static queue that Update empties to disk, while Log feeds
 * a second, bounded list that DoGUI draws. DoAwake has to run first, since it sets the output path
 * and subscribes the handler. Both lists are shared by the class, but the path, the subscription
 * and the failure flag belong to one instance.
 */
#include "data/diagnostics/OutLog.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/Engine.h"
#include "engine/GameObject.h"

#if defined(ACORN_HAVE_IMGUI)
#include <imgui.h>
#endif

std::vector<std::string> OutLog::mLines;
std::vector<std::string> OutLog::mWriteTxt;

OutLog::OutLog() { WantHooks(kUpdate); }

OutLog* OutLog::inst() {
    if (OutLog* live = inst_.Get()) return live;
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    engine::GameObject* go = e->world().CreateGameObject("OutLog");
    go->DontDestroyOnLoad();
    OutLog* log = go->AddComponent<OutLog>();
    inst_ = log;
    return log;
}

void OutLog::AddLine(std::string line) {
    if (!engine::Engine::Current()) return;
    // The size is tested before the push: at 100 lines nothing is dropped and the list grows to
    // 101, and from then on each new line pushes out the oldest.
    if (mLines.size() > static_cast<std::size_t>(MaxLine)) mLines.erase(mLines.begin());
    mLines.push_back(std::move(line));
}

void OutLog::DoAwake() {
    outpath = engine::Engine::Get().paths().persistentData.string() + "/outLog.txt";
    std::error_code ec;
    std::filesystem::remove(outpath, ec);
    subscription_ = engine::Log::Subscribe(
        [this](engine::LogLevel level, std::string_view message) { HandleLog(message, {}, level); });
    // Logged after subscribing, so that this message itself passes through the handler into the
    // file.
    engine::Log::Error("开始Log");
}

void OutLog::HandleLog(std::string_view logString, std::string_view stackTrace, engine::LogLevel type) {
    if (!writeFailed_) mWriteTxt.emplace_back(logString);
    if (type == engine::LogLevel::Exception) {
        // Log only appends to the panel list and does not go through the engine log, so it cannot
        // call this handler again.
        Log(logString);
        if (!stackTrace.empty()) Log(stackTrace);
    }
}

void OutLog::Update() {
    if (!mWriteTxt.empty()) Flush();
}

void OutLog::Flush() {
    const auto queued = mWriteTxt;  // a write error logs, which queues more
    for (const std::string& text : queued) {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(outpath).parent_path(), ec);
        std::ofstream out(outpath, std::ios::binary | std::ios::app);
        out << text << '\n';
        // Closing before the test flushes the buffer, so a late write error also shows in the
        // stream state.
        out.close();
        if (!out) {
            // Retrying would queue the error line of every failure forever.
            writeFailed_ = true;
            mWriteTxt.clear();
            // This message comes back through HandleLog, so the flag must already be set or it
            // would be queued again.
            engine::Log::Error("outLog: cannot write " + outpath + "; the log file mirror stops");
            return;
        }
        // New messages join at the back, so the front entry is still the one just written.
        mWriteTxt.erase(mWriteTxt.begin());
    }
}

void OutLog::DoGUI() {
#if defined(ACORN_HAVE_IMGUI)
    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(520, 360), ImGuiCond_FirstUseEver);
    ImGui::Begin("OutLog");
    ImGui::Checkbox("是否显示Log", &isShowGUI);
    if (isShowGUI) {
        if (ImGui::Button("清除Log", ImVec2(0, 40))) Clear();
        ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(255, 0, 0, 255));
        ImGui::BeginChild("lines", ImVec2(0, 0), true, ImGuiWindowFlags_HorizontalScrollbar);
        // The saved offsets are applied only when the list appears; doing so later would work
        // against the user's own scrolling.
        if (ImGui::IsWindowAppearing()) {
            ImGui::SetScrollX(pos_x);
            ImGui::SetScrollY(pos_y);
        }
        for (const std::string& line : mLines) ImGui::TextUnformatted(line.c_str());
        pos_x = ImGui::GetScrollX();
        pos_y = ImGui::GetScrollY();
        ImGui::EndChild();
        ImGui::PopStyleColor();
    }
    ImGui::End();
#endif
}

void OutLog::OnDestroy() {
    // The callback holds this object's pointer, so it is removed before anything else; the last
    // queued lines are written afterwards.
    if (subscription_) engine::Log::Unsubscribe(subscription_);
    subscription_ = 0;
    if (!mWriteTxt.empty() && !writeFailed_) Flush();
}
