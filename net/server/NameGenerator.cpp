/*
 * Builds a guest name from two random draws, first the given name and then the letter.
 */
#include "net/server/NameGenerator.h"

#include "engine/random/Random.h"

namespace OPLUX {

// The size is part of the type: an extra entry fails to compile, while a removed one leaves an
// empty view at the end that GetName could still pick.
const std::array<std::string_view, 100> NameGenerator::names = {
    "Phyllis",  "Elisa",    "Iris",    "Shawn",     "Leigh",   "Colleen",   "Genevieve", "Gregg",     "Fred",
    "Lynda",    "Mindy",    "Pete",    "Suzanne",   "Mack",    "Cassandra", "Lindsay",   "Audrey",    "Emmett",
    "Melba",    "Ira",      "Latoya",  "Eunice",    "Darnell", "Tomas",     "Jake",      "Kendra",    "Richard",
    "Esther",   "Aaron",    "Boyd",    "Dale",      "Wendy",   "Kimberly",  "Terrence",  "Johanna",   "Joyce",
    "Emanuel",  "Sophie",   "Mae",     "Tasha",     "Lois",    "Gordon",    "Ed",        "Gregory",   "Lisa",
    "Lucille",  "Tommie",   "Shaun",   "Taylor",    "Jackie",  "Sherry",    "Luther",    "Leonard",   "Brandi",
    "Alyssa",   "Franklin", "Dominic", "Bobby",     "Clinton", "Willie",    "Marty",     "Gerardo",   "Merle",
    "Billie",   "Tricia",   "Eileen",  "Simon",     "Donnie",  "Della",     "Ellis",     "Desiree",   "Gerald",
    "Beatrice", "Cameron",  "Diana",   "Amanda",    "Archie",  "Colin",     "Aubrey",    "Christine", "Nicolas",
    "Melody",   "Lillian",  "Malcolm", "Dana",      "Josephine", "Douglas", "Cecilia",   "Lucy",      "Sherman",
    "Janie",    "Angie",    "Stella",  "Lindsey",   "Randall", "Clyde",     "Leslie",    "Tony",      "Joanne",
    "Georgia",
};

std::string NameGenerator::GetName() {
  static constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // The table size is passed as the upper bound, so the index stays valid only because Range
  // leaves that bound out. With 100 names and 26 letters there are at most 2600 results, so two
  // guests can get the same name.
  std::string name(names[static_cast<size_t>(::Engine::Random::Range(0, static_cast<int32_t>(names.size())))]);
  name += ' ';
  name += letters[static_cast<size_t>(::Engine::Random::Range(0, static_cast<int32_t>(letters.size())))];
  return name;
}

}  // namespace OPLUX
