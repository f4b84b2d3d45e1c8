#pragma once

#include "pack/content.h"

namespace plumtail::pack {

// Notes each text that lacks a language, or whose placeholders differ between languages.
void CheckTranslations(const Table& table, Faults& faults);

}  // namespace plumtail::pack
