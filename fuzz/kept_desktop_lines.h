#pragma once
// The lines typed before what the page kept is given back, in the fuzz
// target and in the session its seeds are packed from.

#include <array>
#include <string_view>

namespace kovira {

inline constexpr std::array<std::string_view, 3> kKeptDesktopLines = {
    "TOM IS A CAT.", "A CAT IS AN ANIMAL.", "TOM'S COLOUR IS BLACK."};

}  // namespace kovira
