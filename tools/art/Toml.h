// Reads a TOML file, reporting bad syntax the way the art step reports any mistake.
#pragma once

#include <toml++/toml.h>

#include "baking/Files.h"

namespace Art {

inline toml::table ReadToml(const Baking::fs::path& file) {
    try {
        return toml::parse(Baking::ReadFile(file));
    } catch (const toml::parse_error& error) {
        throw Baking::SourceError({file, error.source().begin.line}, error.description());
    }
}

} // namespace Art
