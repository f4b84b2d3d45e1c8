/*
 * Connects the layouts to the game: it registers a component by name and supplies the functions
 * that turn text ids and icon names into content.
 */
#include "core/components.h"

#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/on_enable_debugger.h"
#include "engine/layout/layouts.h"

namespace plumtail {
namespace {

std::string FindText(const std::string& id) {
  if (const std::string* text = Db().DB_TextByID.Find(id)) return *text;
  // The English entry decides whether the default texts know the id; GetDefaultText then prefers
  // the player's language.
  if (Db().DB_DefaultText.Find("English_" + id)) return Db().GetDefaultText(id);
  // The start-up screens are built before the preload.
  const Rows rows = TranslatedRows("text", "id", id);
  if (rows.empty()) ThrowMissingKey("text", id);
  return rows.front().Lines("text");
}

}  // namespace

void RegisterCoreComponents(Layouts& layouts) {
  layouts.Register<OnEnableDebugger>("OnEnableDebugger");
  layouts.find_text = FindText;
  layouts.find_icon = [](const std::string& name) {
    return MainSystem::Instance().SpriteIcons(name);
  };
}

}  // namespace plumtail
