#pragma once
// The debug log mirror: every engine log line is appended to
// <persistent-data>/outLog.txt (a fresh file each run, whose first line is
// "开始Log"), and exceptions are listed in a small debug panel. The
// application root creates it in debug builds only.
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/diagnostics/DebugPanel.h"
#include "engine/Log.h"

class OutLog : public DebugPanel {
public:
    static constexpr int MaxLine = 100;

    OutLog();

    // The live mirror, made (on an object "OutLog" kept across scene loads)
    // when there is none; nullptr without an engine.
    static OutLog* inst();

    // Lines shown in the panel; it holds at most MaxLine + 1.
    static std::vector<std::string> mLines;
    // Lines waiting to be written to the file.
    static std::vector<std::string> mWriteTxt;

    std::string outpath;
    bool isShowGUI = false;
    float pos_x = 0, pos_y = 0;

    // The objects' texts joined with ", " as one panel line (while the app runs).
    template <class... Objs>
    static void Log(const Objs&... objs) {
        std::ostringstream text;
        const char* separator = "";
        ((text << separator << objs, separator = ", "), ...);
        AddLine(text.str());
    }
    static void Clear() { mLines.clear(); }

    void HandleLog(std::string_view logString, std::string_view stackTrace, engine::LogLevel type);
    // False once a write failed: the mirror then stops rather than retrying.
    bool IsWriting() const { return !writeFailed_; }

    void DoAwake() override;
    void DoGUI() override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static void AddLine(std::string line);
    void Flush();

    int subscription_ = 0;
    bool writeFailed_ = false;
    static inline engine::Handle<OutLog> inst_;
};
