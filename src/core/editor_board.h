/*
 * Forwards clipboard reads and writes to the Desktop object, keeping no state of its own.
 */
#pragma once

#include <string>

#include "engine/os/desktop.h"

// The system clipboard.
namespace plumtail::EditorBoard {

inline void SetText(const std::string& text) { Desktop::Get().SetClipboard(text); }
inline std::string GetText() { return Desktop::Get().Clipboard(); }

}  // namespace plumtail::EditorBoard
