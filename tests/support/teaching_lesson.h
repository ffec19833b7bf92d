#pragma once
// A lesson as a teacher types it: classes first, then members, slot values
// for classes, exceptions for members and subclasses, a second hierarchy
// joined on later, and a new branch at the end. Thirty statements.

#include <array>
#include <string_view>

namespace kovira::test {

inline constexpr std::array<std::string_view, 30> kTeachingLesson = {
    "A CAT IS AN ANIMAL.",
    "A DOG IS AN ANIMAL.",
    "A BIRD IS AN ANIMAL.",
    "AN ANIMAL IS A THING.",
    "A PENGUIN IS A BIRD.",
    "A KITTEN IS A CAT.",
    "TOM IS A CAT.",
    "REX IS A DOG.",
    "TWEETY IS A BIRD.",
    "PINGU IS A PENGUIN.",
    "FELIX IS A KITTEN.",
    "A CAT'S COLOUR IS GREY.",
    "A DOG'S COLOUR IS BROWN.",
    "A BIRD'S MOVEMENT IS FLYING.",
    "A PENGUIN'S MOVEMENT IS SWIMMING.",
    "AN ANIMAL'S LEGS IS FOUR.",
    "A BIRD'S LEGS IS TWO.",
    "TOM'S COLOUR IS BLACK.",
    "A CAT'S SOUND IS MEOW.",
    "A DOG'S SOUND IS WOOF.",
    "REX'S OWNER IS ANNA.",
    "ANNA IS A PERSON.",
    "A PERSON IS A THING.",
    "A PERSON'S LEGS IS TWO.",
    "BEN IS A PERSON.",
    "TOM'S OWNER IS BEN.",
    "A KITTEN'S SIZE IS SMALL.",
    "FELIX'S COLOUR IS WHITE.",
    "A FISH IS AN ANIMAL.",
    "NEMO IS A FISH.",
};

}  // namespace kovira::test
