// The interface's language: one value wherever a text is chosen. It becomes a number only where
// a file or a control carries one (the settings file, the language selector) and "en"/"pt" only
// on the command line.
#pragma once

namespace orv {

// In the order of the language selector's entries and of the settings file's index.
enum class Idioma : unsigned char { Ingles, Portugues };

}  // namespace orv
