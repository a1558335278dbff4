#pragma once
// Shared constants and enumerations of the app.
#include <string>

class GameConfig {
public:
    static inline const std::string TABLE_PATH = "Resources/table/";
    static inline const std::string EDITOR_PRODUCE_PATH = "Resources/table/EditorProduce/";
    static inline const std::string RSOURCES_DIR = "Resources/";
    static constexpr int ENGINE_SCALE = 100;
    static constexpr int Layer_UI = 5;
    static constexpr int Layer_UI_3D = 9;
    static constexpr int Layer_Player = 8;
    static constexpr int Layer_Collider = 14;
    static constexpr int MOVE_SPEED = 3;
    static constexpr int RUN_SPEED = 5;
    static inline const std::string HUD_NAME = "Role_HUD_NAME";
    static inline const std::string HUD_HP_Bar = "Role_HUD_HP";
    static inline const std::string HUD_HP_Change = "Role_HUD_HP_Change";
    static inline const std::string HUD_Talk = "Role_HUD_Talk";

    // Text language of the UI.
    enum class LanguageType { CN = 0, Hant = 1, EN = 2, JP = 3 };
    // Language of the spoken voice.
    enum class VoiceType { NONE = 0, COMMON = 1, CN = 2, YUE = 3, EN = 4 };

    // The engine's fixed step in seconds.
    static float FixedDetalTime();
    // The streaming-assets folder ("" without a running engine).
    static std::string FirstUnZipPath();
    // That folder joined with "version.txt".
    static std::string Version_StreamPath();
};
