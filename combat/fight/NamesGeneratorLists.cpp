// The built-in opponent names, one list per race and gender, and the arch
// enemies' suffixes.
//
// Each list is handed out in turn from a counter kept on the device (the
// index of the list's next name, "Current...NameID"); the human, orc, drow
// and undead lists are first shuffled with the player's seed, whose result
// depends on the list's size and order. A list's size and order are
// therefore what every stored counter points at: never reorder a list,
// never shorten one and never insert into one, or players meet other names
// than the ones they were due (and a shortened list starts over). Names are
// ASCII, and no list holds a name twice.
//
// The first four names of each list and the suffixes are fixed game
// content; the rest were written for the game.

#include <array>
#include <iterator>
#include <span>
#include <string_view>

#include "combat/fight/NamesGenerator.h"

namespace Quenthal {

namespace {

// Source of the names for skeletons 0, 1 and 2. The generator copies the list into strings of its
// own and shuffles the copy, so the order written here is not the order a player meets. It still
// matters, because the shuffle starts from it: swapping two entries here changes which name a
// stored counter of, say, 12 leads to. The rule against repeated names holds within one list only;
// Kaspar and Bram, for instance, also appear among the undead males.
constexpr std::string_view kHumanMaleNames[] = {
    "Brisco",   "Quent",    "Bas",     "Kort",    "Aldric",  "Bertram",  "Cedric",   "Dorian",  "Edmund",    "Falk",
    "Garrick",  "Hadrian",  "Ivo",     "Jorund",  "Kaspar",  "Leofric",  "Merek",    "Norbert", "Osric",     "Percival",
    "Quillon",  "Roderic",  "Sigmund", "Tobias",  "Ulric",   "Varian",   "Wendel",   "Alaric",  "Benedikt",  "Corwin",
    "Darian",   "Eadric",   "Florian", "Godwin",  "Harold",  "Ingram",   "Jasper",   "Konrad",  "Lothar",    "Marten",
    "Niklas",   "Oswin",    "Piers",   "Ranulf",  "Stefan",  "Thaddeus", "Uther",    "Valen",   "Willem",    "Anselm",
    "Bram",     "Caspian",  "Dedric",  "Emeric",  "Fenwick", "Gideon",   "Hector",   "Isidor",  "Joris",     "Kellan",
    "Lucan",    "Matthias", "Nestor",  "Odo",     "Pavel",   "Reinhold", "Silas",    "Tristan", "Udo",       "Viktor",
    "Wulfric",  "Arne",     "Bastian", "Cyprian", "Derrick", "Elias",    "Frederic", "Gunther", "Hugo",      "Ivar",
    "Jarek",    "Kilian",   "Leopold", "Magnus",  "Nolan",   "Oren",     "Philip",   "Rainer",  "Sebastian", "Torben",
    "Valdemar", "Warrick",  "Anders",  "Brand",   "Castor",  "Dietrich", "Edgar",    "Finnian",
};
// Stops the build when an entry is lost or added by accident. It also catches a forgotten comma,
// since two neighbouring literals would then join into one name and the count would drop to 97. It
// can't notice a changed spelling or a swapped pair, because the number stays the same.
static_assert(std::size(kHumanMaleNames) == 98);

// No skeleton id leads to this list, so its counter moves only when GetHumanFemaleName is called
// or the counter is set directly. It is shuffled with the same seed as the human male list, but
// its position is counted separately: taking a name here does not move any other list.
constexpr std::string_view kHumanFemaleNames[] = {
    "Carine",    "Anabel", "Rieke",    "Hettie",   "Adelina",  "Beatrix",   "Cecily", "Dorothea", "Elsbeth",
    "Frida",     "Gisela", "Helena",   "Isolde",   "Johanna",  "Katrin",    "Liesel", "Margit",   "Nerys",
    "Odile",     "Petra",  "Rosalind", "Sabine",   "Theda",    "Ulla",      "Vera",   "Wilma",    "Agnes",
    "Brunhild",  "Clara",  "Dagny",    "Edith",    "Freya",    "Greta",     "Hilde",  "Ingrid",   "Jessamy",
    "Kristin",   "Lenora", "Maud",     "Nora",     "Ottilie",  "Philippa",  "Rowena", "Sigrid",   "Tamsin",
    "Ursula",    "Verena", "Winifred", "Alys",     "Bettina",  "Constance", "Dalia",  "Elowen",   "Fiora",
    "Gwendolyn", "Hester", "Imogen",   "Jolene",   "Karla",    "Lisette",   "Mirela", "Nadia",    "Orla",
    "Pernille",  "Rosa",   "Solveig",  "Tilda",    "Una",      "Viola",     "Wren",   "Amalia",   "Brigitta",
    "Corinna",   "Della",  "Emmeline", "Felicity", "Gerda",    "Honora",    "Ida",    "Juliana",  "Kaia",
    "Linnea",    "Marta",  "Nelle",    "Oriana",   "Pia",      "Ramona",    "Selma",  "Thora",    "Valeska",
    "Yvette",    "Zelda",  "Annika",   "Bianca",   "Cordelia", "Delphine",  "Elke",   "Fenna",
};
// The count decides where the list starts over. After the name at index 97 the counter would
// become 98, which is outside the list, so 0 is stored.
static_assert(std::size(kHumanFemaleNames) == 98);

// Besides serving GetOrcMaleName, this is the fallback for every skeleton id without a case in
// ListOfSkeleton, such as 3, 5 or 12. All those ids draw on one counter, so they continue each
// other's sequence instead of each starting at the first name.
constexpr std::string_view kOrcMaleNames[] = {
    "Builge",  "Grommok", "Ghorlorz", "Igmut",    "Azgash", "Bolgrim",  "Durbak",   "Gorzug",  "Hrakk",   "Karguk",
    "Lurzag",  "Mogdush", "Narzul",   "Ogrod",    "Ragnok", "Shagrul",  "Throkk",   "Ugruk",   "Vrakka",  "Yazgul",
    "Zurgash", "Bagrol",  "Drogmar",  "Gharn",    "Krusk",  "Mauhrak",  "Nargol",   "Orgrak",  "Rukh",    "Snagub",
    "Tharg",   "Urzog",   "Vorgash",  "Zogg",     "Agrash", "Brugdush", "Dulgor",   "Gashnak", "Hurgol",  "Kragg",
    "Lugdor",  "Muzgash", "Nazgrob",  "Olgrum",   "Raznak", "Skarr",    "Thrak",    "Uthrog",  "Varguk",  "Yargol",
    "Zagrub",  "Bashnak", "Dorrag",   "Grishtuk", "Hogar",  "Krogg",    "Maugrash", "Norzug",  "Ogmar",   "Rogash",
    "Shazbuk", "Torgul",  "Ulgrod",   "Vashnak",  "Zurg",   "Arzog",    "Borgul",   "Drakh",   "Gulzar",  "Harzog",
    "Kuzgob",  "Lorgath", "Mogrash",  "Nuzgar",   "Orzag",  "Ruzgor",   "Sharku",   "Trogdar", "Urgash",  "Vurgal",
    "Zarok",   "Bagdush", "Dushnak",  "Grumbar",  "Horgak", "Karnash",  "Luzog",    "Marguk",  "Nakhrog", "Oggrim",
    "Ragdush", "Skulgar", "Thurgash", "Ungrol",   "Varzog", "Yurk",     "Zugrak",   "Brokk",
};
// Adding names at the end is not neutral for a shuffled list like this one: the shuffle's result
// depends on the size, so a longer list gives existing players a different order under the same
// seed. Changing the number to silence the check therefore changes what their counters point at.
static_assert(std::size(kOrcMaleNames) == 98);

// Skeleton 4 takes its names from here. The list is shorter than the others, which needs no
// special handling: the range checks and the wrap use the size of the vector made from it, not a
// shared constant.
constexpr std::string_view kOrcFemaleNames[] = {
    "Grat",   "Shadbak", "Shazgob", "Morn",   "Agra",   "Bashka", "Durza",  "Gharza", "Hurla",  "Kasha",   "Lagakh",
    "Mogra",  "Nagra",   "Oghash",  "Rasha",  "Shagra", "Ugzha",  "Yazra",  "Zugra",  "Borba",  "Dulma",   "Gulza",
    "Hagra",  "Krusha",  "Lurga",   "Murzga", "Nazha",  "Olgha",  "Razka",  "Sharog", "Ulga",   "Vashka",  "Ygra",
    "Zagra",  "Batul",   "Dushka",  "Ghamza", "Huzra",  "Kurgha", "Lazha",  "Muzra",  "Nargha", "Orza",    "Rugha",
    "Shelur", "Umog",    "Yargha",  "Azka",   "Bumgha", "Drakka", "Gashna", "Hrazga", "Kelza",  "Lorgha",  "Mazgha",
    "Nuzga",  "Ogzha",   "Ruzga",   "Sharn",  "Urzul",  "Vorga",  "Zaggra", "Bolga",  "Durgha", "Gulnash", "Haza",
    "Krazga", "Lugzha",  "Mogdra",  "Nashka", "Orkha",  "Rolga",  "Shagda", "Uzka",   "Yagzha", "Zurma",   "Bagra",
    "Dorza",  "Gruzha",  "Grazha",  "Mulza",  "Snarga", "Yarza",
};
// With 83 names the last valid counter is 82. A stored 82 gives the last name and then goes to 0,
// while a stored 83 already reads as 0.
static_assert(std::size(kOrcFemaleNames) == 83);

// Skeletons 6 and 8 share this list and its counter. If 6 is given the name at index 10, the next
// request for 8 gets the one at index 11, so the two do not repeat each other's names until the
// list has gone round.
constexpr std::string_view kDrowMaleNames[] = {
    "Reluvethel", "Iefyr",     "Filarion", "Adamar",   "Alaunyr",  "Belvryn",  "Caelith",  "Dhaunor", "Elkyrr",
    "Faerzyn",    "Gelvathar", "Hatrilon", "Ilphaun",  "Jhaelryn", "Kalvorn",  "Lirdaun",  "Malzyr",  "Nadrith",
    "Olvaeth",    "Pharzen",   "Quavryn",  "Rizvel",   "Sabreth",  "Tebrinor", "Urlaeth",  "Velkyr",  "Welvaun",
    "Yazrith",    "Zesyrr",    "Aerthyn",  "Baerlith", "Chalzen",  "Dreverin", "Elvraun",  "Faeryl",  "Ghalrinn",
    "Helvarr",    "Ilzyn",     "Jhalavar", "Kelvaun",  "Lythrin",  "Mirzal",   "Nymrith",  "Orlvyn",  "Phyrric",
    "Quellyr",    "Rylvaun",   "Szorvyn",  "Tarlyth",  "Uvaryn",   "Vaelzyn",  "Xalvyr",   "Yrlith",  "Zolvaer",
    "Aumryl",     "Bhaerzyn",  "Calvaun",  "Dhaerith", "Erlvyn",   "Filvorn",  "Gaulryn",  "Hyrzal",  "Imrith",
    "Jezzvyr",    "Krelvar",   "Laervyn",  "Myrrzen",  "Naulvar",  "Ornyth",   "Phaerlin", "Quarzyn", "Raulvyn",
    "Selvarin",   "Tzorlyth",  "Ulvith",   "Vyrlaun",  "Xunryl",   "Yaerzyn",  "Zhaulvar", "Alzvyr",  "Brizzyn",
    "Chelyth",    "Dyrnvar",   "Ethryl",   "Faulzyn",  "Gyrrith",  "Haelvar",  "Ilvaeth",  "Jyrlan",  "Kaerith",
    "Lauzyn",     "Mzorvyn",   "Nhilvar",  "Olzaeth",  "Pellyrr",  "Rhylzar",  "Sauvith",  "Tylmar",
};
// Equal sizes do not tie lists together; the drow male and drow female counters each wrap on their
// own.
static_assert(std::size(kDrowMaleNames) == 98);

// Serves skeleton 7. The entries are views of string literals, which live as long as the program,
// so the span handed out by BuiltInNames stays valid after the call. The generator's strings are
// separate copies, and reordering those leaves this table as it is.
constexpr std::string_view kDrowFemaleNames[] = {
    "Darunia",  "Ysmyrlda",   "Allynna",   "Jhaumrithe", "Elvaura",  "Faeryndra",   "Ghilanna", "Halavra",  "Ilvaria",
    "Jhalnara", "Kaelyra",    "Lirendra",  "Malvrae",    "Nathrae",  "Olorae",      "Phaerzra", "Quavilyn", "Rilvaera",
    "Shyntra",  "Talindra",   "Ulvaera",   "Vhaerae",    "Wyndryn",  "Xullrae",     "Ylvara",   "Zesstra",  "Aunrae",
    "Brelyna",  "Chessintra", "Dhaelrae",  "Erylvia",    "Faunyl",   "Ghaundra",    "Haelra",   "Imrivia",  "Jezrae",
    "Kyrlith",  "Lythra",     "Mizzrae",   "Nedyrra",    "Orlyndra", "Pellanistra", "Quilvra",  "Rauvra",   "Sabrae",
    "Thalra",   "Umrae",      "Vlondra",   "Xarra",      "Yasrena",  "Zeldrae",     "Alaunra",  "Burryna",  "Chaelvyn",
    "Drisvael", "Eilvra",     "Faustra",   "Gaussra",    "Hesztrae", "Ilhyra",      "Jyslin",   "Kiaransa", "Lauthra",
    "Maelyra",  "Nulvara",    "Ondryna",   "Phyrra",     "Qualyra",  "Ryltra",      "Shulvara", "Tauvra",   "Umrylda",
    "Vielra",   "Xundra",     "Yvrae",     "Zilvra",     "Abbylla",  "Brilvra",     "Chalyth",  "Dilynrae", "Elvyshae",
    "Felvira",  "Haelyssa",   "Irvaundra", "Jhanelra",   "Kavrala",  "Myrlena",     "Nathryss", "Olvra",    "Pharra",
    "Rauvae",   "Sindrae",    "Talvyrra",  "Urlvae",     "Vaelra",   "Wyvondra",    "Yaslyn",   "Zarra",
};
// The check runs at compile time on the table itself. A scene that puts names of its own into the
// component's vector is not bound by this number, as the counter is checked against the vector.
static_assert(std::size(kDrowFemaleNames) == 98);

// Serves skeletons 9 and 10, and is shuffled with the player's seed. Some entries, such as Cinder,
// Dusk and Jinx, are also in the undead female list, so an undead male and an undead female can
// carry the same name even though neither list repeats one.
constexpr std::string_view kUndeadMaleNames[] = {
    "Airin",    "Defi",      "Blisse",   "Duff",    "Mordecai",  "Grimwald",  "Cadaverus", "Osseus",  "Vexmor",
    "Mortimer", "Ashgrave",  "Bonecrow", "Corvin",  "Dreadmund", "Ebon",      "Fenrik",    "Ghastor", "Hollis",
    "Ichor",    "Jarnvald",  "Kadrith",  "Lazarus", "Mortis",    "Necros",    "Obadiah",   "Pallor",  "Quietus",
    "Rattle",   "Sepulcher", "Tombric",  "Umber",   "Vesper",    "Wight",     "Xerxes",    "Yorick",  "Zombrin",
    "Arkon",    "Barrow",    "Cinder",   "Dusk",    "Eldrich",   "Gravelock", "Hask",      "Isaak",   "Jaspar",
    "Karrow",   "Lurk",      "Marrow",   "Nox",     "Oswald",    "Pyre",      "Quill",     "Rotgar",  "Skarn",
    "Thresh",   "Ulgoth",    "Vask",     "Wither",  "Yeld",      "Zarn",      "Ashby",     "Blight",  "Crypt",
    "Dirge",    "Ember",     "Fallow",   "Gaunt",   "Hollow",    "Ire",       "Jinx",      "Knell",   "Lament",
    "Mourn",    "Nocturne",  "Omen",     "Pale",    "Rancor",    "Shroud",    "Thane",     "Urn",     "Vile",
    "Wraithor", "Zeke",      "Abel",     "Bram",    "Cain",      "Doom",      "Eryx",      "Fester",  "Grub",
    "Hex",      "Inkwell",   "Jolt",     "Kaspar",  "Lich",      "Moloch",    "Neverend",  "Rook",
};
// Replacing one name by another keeps this true and keeps the shuffle's order too; only the
// players who reach that position see a difference.
static_assert(std::size(kUndeadMaleNames) == 98);

// Serves skeleton 11 and is the last of the eight shuffled lists. The tables that follow are
// copied but not shuffled, so their written order is the order in which names are given.
constexpr std::string_view kUndeadFemaleNames[] = {
    "Gloria",   "Exme",      "Azure",   "Desira",  "Morwen",     "Ashlyn",  "Cinder",    "Dolora",   "Elegy",
    "Funera",   "Ghislaine", "Hollie",  "Ivory",   "Jezebel",    "Keening", "Lenore",    "Mortessa", "Nyx",
    "Ophelia",  "Pallida",   "Requiem", "Sorrow",  "Tenebra",    "Umbra",   "Vesperine", "Widow",    "Xanthe",
    "Yselda",   "Zyla",      "Abigail", "Banshee", "Crypta",     "Dusk",    "Eulalia",   "Frost",    "Grisella",
    "Haunt",    "Isadora",   "Jinx",    "Kestrel", "Lachryma",   "Mara",    "Noctis",    "Obsidia",  "Perdita",
    "Quiet",    "Raven",     "Sable",   "Tomba",   "Ursa",       "Vesna",   "Wisp",      "Yara",     "Zephyra",
    "Agatha",   "Bane",      "Cerise",  "Drear",   "Evangeline", "Fae",     "Gossamer",  "Hecate",   "Ila",
    "Jade",     "Keres",     "Lilith",  "Malva",   "Nessa",      "Omena",   "Pyra",      "Rue",      "Sepulchra",
    "Thessaly", "Ulalume",   "Violet",  "Wraitha", "Xyla",       "Ysolde",  "Zora",      "Amaranth", "Belladonna",
    "Calla",    "Dirga",     "Ebonia",  "Fable",   "Ghasta",     "Hollowa", "Ishbel",    "Juniper",  "Kalla",
    "Lorne",    "Moira",     "Nephele", "Orchid",  "Petal",      "Rosalie", "Shade",
};
// One name fewer than most lists: the counter runs from 0 to 96, and taking the name at 96 stores
// 0.
static_assert(std::size(kUndeadFemaleNames) == 97);

// Serves skeletons 13 and 14 in exactly this order, the same for every player. A new player gets
// Brightsnout at counter 0, Heavyridge at 1 and Flatskull at 4; Wildhorn at 97 ends the round, and
// Brightsnout comes next.
constexpr std::string_view kBeastMaleNames[] = {
    "Brightsnout", "Heavyridge",   "Kogthax",     "Grandbreath", "Flatskull",   "Stonehoof",    "Thunderpaw",
    "Grimtusk",    "Longfang",     "Redmane",     "Swiftclaw",   "Blackhorn",   "Bristlehide",  "Deepgrowl",
    "Ashfur",      "Broadhorn",    "Cragjaw",     "Duskmane",    "Emberclaw",   "Frostpelt",    "Gorehorn",
    "Hardskull",   "Irontusk",     "Jaggedtooth", "Knucklebone", "Lonehowl",    "Mudwallow",    "Nightprowl",
    "Oakhide",     "Plainsrunner", "Quickhoof",   "Razorback",   "Scarhide",    "Thickneck",    "Ursoth",
    "Vexfang",     "Wildmane",     "Yellowtooth", "Zarrok",      "Boulderfist", "Chargehorn",   "Dirtsnout",
    "Earthshaker", "Flintclaw",    "Greyback",    "Hornbreaker", "Ironjaw",     "Kharg",        "Leatherhide",
    "Mossback",    "Nosk",         "Oxhorn",      "Proudmane",   "Rumblegut",   "Stormhoof",    "Tuskgrinder",
    "Ulgrax",      "Vorrak",       "Warpaw",      "Yorgrath",    "Zharn",       "Bloodsnout",   "Crookhorn",
    "Dreadhoof",   "Fangmaw",      "Gnarlhide",   "Howlfang",    "Ironmane",    "Krakthar",     "Loamstride",
    "Muskhorn",    "Nightfang",    "Oldtusk",     "Prowlgar",    "Ridgeback",   "Snaggletooth", "Thornhide",
    "Umbrak",      "Vulgrath",     "Broadback",   "Cinderhoof",  "Dunemane",    "Farstride",    "Goldhorn",
    "Hogrash",     "Ironsnout",    "Jurrak",      "Kogmar",      "Longstride",  "Mightyhorn",   "Nargrath",
    "Onyxclaw",    "Quillback",    "Rockjaw",     "Saltmane",    "Tallhorn",    "Palefang",     "Wildhorn",
};
// As this list is not shuffled, names added after the last one leave all stored counters pointing
// at the same names and only make the round longer. The number here has to grow with them.
static_assert(std::size(kBeastMaleNames) == 98);

// Serves skeleton 15, unshuffled. The position in this table is the counter itself: a stored 11
// gives Yarra, the first name of the second row, and leaves 12 behind for Zhurra.
constexpr std::string_view kBeastFemaleNames[] = {
    "Shurz",  "Urk",    "Buchak", "Balst",  "Grezza", "Hurka",  "Mirsh", "Nakka",  "Ruzz",   "Shaka",  "Vrenna",
    "Yarra",  "Zhurra", "Arsha",  "Brakka", "Chuff",  "Dagga",  "Eshka", "Farra",  "Ghurra", "Hessk",  "Irrka",
    "Jarsh",  "Kresh",  "Lurra",  "Mosha",  "Narsh",  "Ogga",   "Prisk", "Quarra", "Rasska", "Skarra", "Thurza",
    "Ursha",  "Vekka",  "Warra",  "Yeshk",  "Zarsha", "Angrah", "Bazza", "Chark",  "Dursh",  "Erza",   "Frask",
    "Gnasha", "Hurz",   "Iska",   "Jekka",  "Kurra",  "Lesk",   "Mugra", "Orsk",   "Pazza",  "Rukka",  "Shrika",
    "Tarsk",  "Ulka",   "Vazha",  "Wurra",  "Yakka",  "Zursk",  "Arrka", "Bresk",  "Chaza",  "Drisk",  "Eggra",
    "Fursa",  "Grisk",  "Haksa",  "Ibra",   "Jursk",  "Kezza",  "Larsk", "Mukka",  "Nesk",   "Orra",   "Pursha",
    "Raska",  "Sessk",  "Trukka", "Uzza",   "Veshk",  "Wesk",   "Yursa", "Zekka",  "Agga",   "Burka",  "Crask",
    "Dezza",  "Ekra",   "Fesk",   "Gurza",  "Hosk",   "Ivra",   "Jazza", "Krusk",  "Lukka",  "Marska",
};
// A name inserted in the middle together with a raised number would pass this check, yet every
// counter beyond that point would then give the name before the one that was due.
static_assert(std::size(kBeastFemaleNames) == 98);

// Serves skeletons 19, 20, 24 and 25, which advance one common counter through the table as
// written. Four new opponents, one of each id, receive Wrimuk, Uumathro, Girchelrox and Yuzatt in
// the order in which they are created, whichever id comes first.
constexpr std::string_view kDemonMaleNames[] = {
    "Wrimuk",    "Uumathro", "Girchelrox", "Yuzatt",    "Azmodrax", "Baalzeth", "Croxathar", "Dravmok",   "Esgarroth",
    "Furcaxis",  "Gorthuul", "Haaziel",    "Ixothrak",  "Jabbrul",  "Kazzarak", "Lurmoth",   "Malgrax",   "Nazzereth",
    "Orobex",    "Pyrrhax",  "Qarnoth",    "Ruumzak",   "Skalthor", "Tzeemoth", "Uzgarrak",  "Vraxxis",   "Xazzoth",
    "Yelgoroth", "Zurvath",  "Abraxoth",   "Belzarr",   "Chorzak",  "Dumaxx",   "Ekkoroth",  "Fzarroth",  "Ghoulmak",
    "Hexxar",    "Irrmuk",   "Jhazzrak",   "Krothmar",  "Lilgorax", "Mephorr",  "Nergazz",   "Ozzmoth",   "Paimurax",
    "Quzzrel",   "Rakshor",  "Sabnaxx",    "Thulgor",   "Uvvoth",   "Vepharr",  "Xarrgul",   "Yzzmuk",    "Zagothrax",
    "Agrimuth",  "Bhaalroc", "Cazzmor",    "Drogzath",  "Ebbrux",   "Forraxis", "Gazzmuk",   "Hulzaroth", "Izzragg",
    "Kharmoth",  "Lorrax",   "Mazzaroth",  "Nulgrath",  "Ormazzak", "Phelgorr", "Quaxxul",   "Rimmzor",   "Szarrath",
    "Torvaxx",   "Urgazoth", "Vuulmok",    "Wrakkoth",  "Xothrum",  "Yarghul",  "Zzeth",     "Bazzrom",   "Crulmak",
    "Deimorr",   "Exxulon",  "Gharrox",    "Hrazzak",   "Ixxul",    "Kroxx",    "Lazzmor",   "Mulgrax",   "Nexxoth",
    "Oggzar",    "Prazzik",  "Rhuumax",    "Sulvaroth", "Thraxxul", "Vorgazz",  "Zaruul",    "Moxxith",
};
// Removing a name would move all later ones down by one, so a stored 9, due to give Furcaxis,
// would give Gorthuul instead if the entry removed stood before it.
static_assert(std::size(kDemonMaleNames) == 98);

// Serves skeletons 21 and 26, unshuffled, from Rirag at 0 to Vuzza at 97. Rukka is also a beast
// female name, which is allowed because each list is free of repeats only within itself.
constexpr std::string_view kDemonFemaleNames[] = {
    "Rirag",   "Dorg",   "Uglug",  "Labbal",  "Azzra",  "Belthra", "Cyxxa",  "Drazza", "Ezzrith", "Ghaazra", "Hexxa",
    "Ilgra",   "Jezzra", "Kazzla", "Lilzara", "Mazzik", "Nazzra",  "Ozza",   "Pyxxa",  "Qazza",   "Rukka",   "Szara",
    "Thuzza",  "Uzzra",  "Vexxa",  "Xyrra",   "Yzza",   "Zulga",   "Aggra",  "Brazza", "Crulga",  "Dulzza",  "Exxa",
    "Gugra",   "Hulga",  "Irrza",  "Jugga",   "Kruzza", "Lugra",   "Mulga",  "Nuzzra", "Oggla",   "Prazza",  "Rugra",
    "Sulga",   "Trazza", "Uggra",  "Vulga",   "Wuzza",  "Xulga",   "Yugga",  "Zarrga", "Abbra",   "Bulgra",  "Cazzra",
    "Druggla", "Ezza",   "Ghulza", "Hazzra",  "Izzga",  "Jabbra",  "Kulgra", "Lazzra", "Muzzga",  "Naggra",  "Ozzra",
    "Puggra",  "Razzla", "Snagga", "Tulga",   "Ubbra",  "Vazzra",  "Wugga",  "Xazza",  "Yabbra",  "Zubba",   "Arrgla",
    "Blugga",  "Crazza", "Dagla",  "Eggla",   "Frugga", "Glugra",  "Huzzla", "Igga",   "Jurgla",  "Klugga",  "Lubba",
    "Murgla",  "Nubbra", "Orgla",  "Plugga",  "Rubba",  "Skagga",  "Gorza",  "Morgla", "Tarra",   "Vuzza",
};
// Entries are counted, not compared, so a name written twice in the table would pass; keeping the
// names distinct is left to whoever edits the list.
static_assert(std::size(kDemonFemaleNames) == 98);

// Reached through its own getter, as no skeleton id maps to it. It is given out as written,
// starting with Voss. It shares a number of names with the human male list, among them Magnus,
// Thaddeus and Percival.
constexpr std::string_view kChaosMaleNames[] = {
    "Voss",      "Loki",      "Theodore",   "Sherlock",   "Magnus",      "Fenris",   "Lucius",     "Ambrose",
    "Barnaby",   "Caspar",    "Dante",      "Erebus",     "Felix",       "Gaspard",  "Horatio",    "Ignatius",
    "Jericho",   "Kasimir",   "Leander",    "Maximilian", "Nero",        "Octavian", "Phineas",    "Quincy",
    "Rafferty",  "Silvio",    "Tiberius",   "Ulysses",    "Vincent",     "Wolfgang", "Xavier",     "York",
    "Zachariah", "Alistair",  "Balthazar",  "Cornelius",  "Desmond",     "Ezekiel",  "Fitzgerald", "Gulliver",
    "Hamish",    "Isidore",   "Jules",      "Kristoff",   "Lysander",    "Mortimer", "Nikodem",    "Oberon",
    "Percival",  "Quentin",   "Roscoe",     "Sylvester",  "Thelonious",  "Ugo",      "Valentin",   "Winston",
    "Xander",    "Yusuf",     "Zephyr",     "Archibald",  "Bartholomew", "Cassius",  "Dmitri",     "Evander",
    "Florian",   "Garibaldi", "Hieronymus", "Ivo",        "Jasper",      "Kaspian",  "Lazlo",      "Montague",
    "Orion",     "Pascal",    "Remus",      "Severin",    "Thaddeus",    "Urban",    "Virgil",     "Wendell",
    "Ximen",     "Yannick",   "Zoltan",     "Augustin",   "Benedict",    "Clement",  "Dorian",     "Emeric",
    "Fabian",    "Gideon",    "Hugo",       "Isaiah",     "Jonah",       "Lorcan",   "Milo",       "Nestor",
    "Rufus",     "Stellan",
};
// The last row holds just two names, at indexes 96 and 97; after Stellan the list starts again at
// Voss.
static_assert(std::size(kChaosMaleNames) == 98);

// Also reached only through its own getter and kept in written order, from Brie at 0 to Verity at
// 97. Jinx, Juniper and Kestrel are undead female names as well.
constexpr std::string_view kChaosFemaleNames[] = {
    "Brie",     "Seren",  "Leeta",    "Diadora",  "Anya",     "Blythe", "Calliope", "Daphne",     "Esme",
    "Fleur",    "Gemma",  "Harlow",   "Iris",     "Juno",     "Kira",   "Luna",     "Mabel",      "Nova",
    "Odette",   "Phoebe", "Quinn",    "Roxanne",  "Sage",     "Tansy",  "Uma",      "Vivienne",   "Willow",
    "Xenia",    "Yuna",   "Zara",     "Astrid",   "Bryony",   "Cleo",   "Dahlia",   "Echo",       "Flora",
    "Gaia",     "Hazel",  "Ines",     "Jovie",    "Kasia",    "Lyra",   "Maeve",    "Nyla",       "Olive",
    "Pippa",    "Raine",  "Suki",     "Tessa",    "Ulrika",   "Vesta",  "Wanda",    "Ximena",     "Yelena",
    "Zinnia",   "Aurora", "Bellamy",  "Coralie",  "Delta",    "Elodie", "Faye",     "Ginevra",    "Halcyon",
    "Indigo",   "Jinx",   "Kalinda",  "Lark",     "Mireille", "Nerine", "Ondine",   "Persephone", "Rhea",
    "Saffron",  "Thalia", "Valkyrie", "Wynne",    "Yasmin",   "Zelie",  "Alouette", "Beatrice",   "Cosima",
    "Dulcie",   "Eris",   "Fenella",  "Greer",    "Honey",    "Isla",   "Juniper",  "Kestrel",    "Lux",
    "Marigold", "Nell",   "Ottoline", "Primrose", "Rosamund", "Sorcha", "Tabitha",  "Verity",
};
// The size is taken from the array, where each literal is one string_view, so the rows may be laid
// out afresh without affecting it as long as the sequence of names stays the same.
static_assert(std::size(kChaosFemaleNames) == 98);

// Drawn at random, with no stored position and no shuffle, so the rules on order and size that
// bind the name lists do not apply here. Four entries make the draw an index from 0 to 3; another
// entry is taken into account without any change to GetArchSuffix.
constexpr std::string_view kArchSuffixes[] = {"Slayer", "Destroyer", "Waster", "Killer"};

// Must follow the order of NameList, because the enum's value is the index: UndeadFemale is 7 and
// has to find kUndeadFemaleNames in the eighth place. Two swapped rows would compile and give one
// race the names of another. A row too few would also compile and leave an empty span at the end,
// so the last list would have no names and NextName would log an error and return an empty string.
constexpr std::array<std::span<const std::string_view>, NamesGenerator::NameListCount> kBuiltIn{{
    kHumanMaleNames,
    kHumanFemaleNames,
    kOrcMaleNames,
    kOrcFemaleNames,
    kDrowMaleNames,
    kDrowFemaleNames,
    kUndeadMaleNames,
    kUndeadFemaleNames,
    kBeastMaleNames,
    kBeastFemaleNames,
    kDemonMaleNames,
    kDemonFemaleNames,
    kChaosMaleNames,
    kChaosFemaleNames,
}};

}  // namespace

// Gives a view of the table, not a copy; the constructor turns it into strings the generator can
// reorder. The index is not checked, so the value must be one of the enum's, as it is in the
// constructor's loop from 0 to 13.
std::span<const std::string_view> NamesGenerator::BuiltInNames(NameList list) {
  return kBuiltIn[static_cast<size_t>(list)];
}

// The array converts to a span that carries its length, so the constructor copies every suffix
// without a separate count.
std::span<const std::string_view> NamesGenerator::BuiltInArchSuffixes() { return kArchSuffixes; }

}  // namespace Quenthal
