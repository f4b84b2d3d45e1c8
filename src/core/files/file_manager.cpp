/*
 * Reads, writes and deletes named files in the data folder, resolving every name through DataFile.
 * Images are shrunk by MainSystem::ResizeTexture and encoded before writing, and their outcome
 * goes to a callback. Failed text writes throw instead, because they bypass TryWriteFile.
 */
#include "core/files/file_manager.h"

#include <system_error>

#include "base/log.h"
#include "base/numbers.h"
#include "core/main_system.h"
#include "engine/engine.h"

namespace plumtail {
namespace {

constexpr int kJpegQuality = 100;

Path DataFile(std::string_view name) { return Engine::Get().DataFolder() / name; }

}  // namespace

std::string FileManager::Load_DataFile(std::string_view name) {
  // Creating the missing file is a real write, so this read can throw where the disk refuses it.
  if (!std::filesystem::exists(DataFile(name))) Save_DataFile(name, "");
  return ReadFile(DataFile(name)).value_or("");
}

void FileManager::Save_DataFile(std::string_view name, std::string_view text) {
  WriteFile(DataFile(name), text);
}

// A file that is already missing is no error.
void FileManager::Delete_File(std::string_view name) { std::filesystem::remove(DataFile(name)); }

// The name is held by value because the routine reads it a frame later, when the caller's string
// may be gone.
Routine FileManager::Load_ImageFile(std::string name, delegate_RecProc done) {
  co_await NextFrame();
  Call(done, ReadImageFile(DataFile(name)));
}

void FileManager::Save_ImageFile(std::string_view name, const Bitmap& texture,
                                 delegate_RecProc done, float pixel_limit) {
  const Vec2 size = MainSystem::ResizeTexture(texture, pixel_limit);
  Bitmap saved = texture.Resized(RoundToInt(size.x), RoundToInt(size.y));
  if (!TryWriteFile(DataFile(name), saved.EncodeJpeg(kJpegQuality)))
    return Call(done, std::nullopt);
  // Moved only after encoding. The callback gets the resized pixels, not the JPEG read back.
  Call(done, std::move(saved));
}

void FileManager::Save_ImageFile(std::string_view name, const SpritePtr& sprite,
                                 delegate_RecProc done, float pixel_limit) {
  if (!sprite) return Call(done, std::nullopt);
  Save_ImageFile(name, sprite->Pixels(), std::move(done), pixel_limit);
}

std::optional<Bitmap> ReadImageFile(const Path& file) {
  const std::optional<std::string> bytes = ReadFile(file);
  return bytes ? Bitmap::Decode(*bytes) : std::nullopt;
}

// Only a system_error becomes false; any other exception still reaches the caller.
bool TryWriteFile(const Path& file, std::string_view bytes) {
  try {
    WriteFile(file, bytes);
    return true;
  } catch (const std::system_error& error) {
    LogWarning("{}", error.what());
    return false;
  }
}

}  // namespace plumtail
