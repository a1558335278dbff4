#pragma once
// Puts a text on the clipboard: the desktop's own while a window is up,
// the engine's in-memory one headless. A refused copy is logged; the caller
// goes on either way.
#include <string>

class ClipboardManager {
public:
    static void CopyToClipboard(const std::string& input);
};
