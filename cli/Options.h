#pragma once

#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <sys/stat.h>
#include <unistd.h>

namespace vintoral::CommandLine {

// The program's own options, and Qt's. This header needs no library at all: the
// program's first step (which links the C library alone) reads it to tell a command-line
// call from one that opens the window.
enum class Action {
    Bands,
    Value,
    Smd,
    Nearest,
    Code,
    Combine,
    Divider,
    Photo,
    Batch,
    Labels,
    Chart,
    Help,
    Version
};
enum class Kind { Action, Setting, Flag };

// The queries a setting goes with, a bit each.
constexpr unsigned queries(std::initializer_list<Action> actions)
{
    unsigned bits = 0;
    for (const Action a : actions)
        bits |= 1u << unsigned(a);
    return bits;
}

// One row an option, in the order --help gives them: the parser, the help text and the
// batch's words all read this table.
struct Option
{
    const char *name;
    const char *shortName;
    Kind kind;
    Action action;        // what an option of Kind::Action asks for
    unsigned takenBy;     // the queries a setting goes with (queries({...}))
    bool takesResistance; // a setting whose value may be given with its unit as a second word
    const char *help;     // its lines of --help (UTF-8), or null where its query's tell of it
};

inline constexpr Option kOptions[] = {
    {"--bands", nullptr, Kind::Action, Action::Bands, 0, false,
     "  --bands C1 C2 C3 [C4 [C5 [C6]]]\n"
     "                 read 3 to 6 colours, or black alone (a zero-ohm link);\n"
     "                 English names or those of the language files\n"},
    {"--value", nullptr, Kind::Action, Action::Value, 0, false,
     "  --value V [--tolerance T] [--bands-count 4|5|6] [--ppm N]\n"
     "                 the bands, range and codes of a value: 4k7, 4.7k, 4,7k,\n"
     "                 4.7 k\u03A9, 4R7, R47, 2M2, 1G, 470; T in percent (5, or 1\n"
     "                 on five and six bands); N in ppm/K, on six bands\n"},
    {"--code", nullptr, Kind::Action, Action::Code, 0, false,
     "  --code CODE    read a letter code: 4K7J, R47, 1M0F\n"},
    {"--smd", nullptr, Kind::Action, Action::Smd, 0, false,
     "  --smd CODE     read an SMD code: 472, 4702, 4R7, 01C (EIA-96)\n"},
    {"--nearest", nullptr, Kind::Action, Action::Nearest, 0, false,
     "  --nearest V [--series S | --tolerance T]\n"
     "                 the standard values just below and above V, in the series S\n"
     "                 (E3 to E192) or the one sold in \u00B1T (E24 when neither)\n"},
    {"--combine", nullptr, Kind::Action, Action::Combine, 0, false,
     "  --combine V [--series S | --stock FILE] [--parts N] [--from V] [--to V]\n"
     "            [--exclude V]... [--tolerance T] [--top K]\n"
     "                 the networks of up to N parts (1 to 4; 3) in series and\n"
     "                 parallel nearest V, the K best (1) of each count: parts of\n"
     "                 the series S (E24) from V to V (10 to 1M), or of a stock\n"
     "                 list (one value a line), each in unlimited supply\n"},
    {"--divider", nullptr, Kind::Action, Action::Divider, 0, false,
     "  --divider RATIO|VIN:VOUT [--series S | --stock FILE] [--parts 2|3]\n"
     "            [--total-from V] [--total-to V] [--from V] [--to V]\n"
     "            [--tolerance T] [--top K]\n"
     "                 the dividers nearest Vout/Vin, of two parts or three (one\n"
     "                 leg two parts), top plus bottom within the total if given;\n"
     "                 of equal ratios, the total nearest 10 k\u03A9 first\n"},
    {"--photo", nullptr, Kind::Action, Action::Photo, 0, false,
     "  --photo FILE [--top K]\n"
     "                 read a resistor from a photo: its K likeliest readings (3),\n"
     "                 each with how likely it is\n"},
    {"--batch", nullptr, Kind::Action, Action::Batch, 0, false,
     "  --batch        read queries from standard input, one a line, and answer\n"
     "                 each on one line: bands red violet orange gold,\n"
     "                 value 4k7 tolerance 1, code 4K7J, smd 01C, nearest 4k8 E24,\n"
     "                 combine 4k321 series E96 parts 4, divider 12:3.3,\n"
     "                 photo FILE (the rest of the line is the file's name)\n"},
    {"--labels", nullptr, Kind::Action, Action::Labels, 0, false,
     "\n"
     "On paper (PDF):\n"
     "  --labels [--series S --from V --to V] [--bands-count 4|5|6] [--tolerance T]\n"
     "           [--ppm N] [--sheet NAME] [--copies N] [--skip N] --pdf FILE\n"
     "                 a sheet of labels: the values of a series in a range, or a\n"
     "                 list read from standard input (one a line; also --labels -);\n"
     "                 N copies of each, after N cells already used on the sheet\n"},
    {"--chart", nullptr, Kind::Action, Action::Chart, 0, false,
     "  --chart [--language FILE] --pdf FILE\n"
     "                 the colour-code chart, in a language file's language\n"
     "                 (--pdf -: the PDF on standard output)\n"},
    {"--tolerance",
     nullptr,
     Kind::Setting,
     {},
     queries({Action::Value, Action::Nearest, Action::Labels, Action::Combine, Action::Divider}),
     false,
     nullptr},
    {"--bands-count",
     nullptr,
     Kind::Setting,
     {},
     queries({Action::Value, Action::Labels}),
     false,
     nullptr},
    {"--ppm", nullptr, Kind::Setting, {}, queries({Action::Value, Action::Labels}), false, nullptr},
    {"--series",
     nullptr,
     Kind::Setting,
     {},
     queries({Action::Nearest, Action::Labels, Action::Combine, Action::Divider}),
     false,
     nullptr},
    {"--from",
     nullptr,
     Kind::Setting,
     {},
     queries({Action::Labels, Action::Combine, Action::Divider}),
     true,
     nullptr},
    {"--to",
     nullptr,
     Kind::Setting,
     {},
     queries({Action::Labels, Action::Combine, Action::Divider}),
     true,
     nullptr},
    {"--sheet", nullptr, Kind::Setting, {}, queries({Action::Labels}), false, nullptr},
    {"--copies", nullptr, Kind::Setting, {}, queries({Action::Labels}), false, nullptr},
    {"--skip", nullptr, Kind::Setting, {}, queries({Action::Labels}), false, nullptr},
    {"--pdf", nullptr, Kind::Setting, {}, queries({Action::Labels, Action::Chart}), false, nullptr},
    {"--language", nullptr, Kind::Setting, {}, queries({Action::Chart}), false, nullptr},
    {"--stock",
     nullptr,
     Kind::Setting,
     {},
     queries({Action::Combine, Action::Divider}),
     false,
     nullptr},
    {"--parts",
     nullptr,
     Kind::Setting,
     {},
     queries({Action::Combine, Action::Divider}),
     false,
     nullptr},
    // the one that may be given more than once
    {"--exclude", nullptr, Kind::Setting, {}, queries({Action::Combine}), true, nullptr},
    {"--top",
     nullptr,
     Kind::Setting,
     {},
     queries({Action::Combine, Action::Divider, Action::Photo}),
     false,
     nullptr},
    {"--total-from", nullptr, Kind::Setting, {}, queries({Action::Divider}), true, nullptr},
    {"--total-to", nullptr, Kind::Setting, {}, queries({Action::Divider}), true, nullptr},
    {"--json",
     nullptr,
     Kind::Flag,
     {},
     0,
     false,
     "\n"
     "  --json         print a JSON object for each answer, and for each error\n"},
    {"--help", "-h", Kind::Action, Action::Help, 0, false, "  -h, --help     print this help\n"},
    {"--version", "-V", Kind::Action, Action::Version, 0, false,
     "  -V, --version  print the version\n"},
};

// Whether a call draws on paper (--labels, --chart): that needs Qt Gui, so the program
// hands it to the window's program, not the command line.
inline bool drawsOnPaper(const Option *option)
{
    return option && option->kind == Kind::Action &&
           (option->action == Action::Labels || option->action == Action::Chart);
}

// The option an argument names ("--value", "--value=4k7", "-h"), if it is one of ours.
inline const Option *optionNamed(const char *argument)
{
    const char *equals = std::strchr(argument, '=');
    const std::size_t length = equals ? std::size_t(equals - argument) : std::strlen(argument);
    for (const Option &o : kOptions) {
        if ((std::strlen(o.name) == length && std::strncmp(argument, o.name, length) == 0) ||
            (o.shortName && std::strcmp(argument, o.shortName) == 0))
            return &o;
    }
    return nullptr;
}

// Qt's documented options (QGuiApplication's, QApplication's and the X11 ones), which the
// window takes: "-style fusion", "--style=fusion", "-reverse".
struct QtOption
{
    const char *name; // without its dashes
    bool takesValue;  // the next argument, unless given after "="
};

inline constexpr QtOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"reverse", false},
    {"session", true},         {"style", true},
    {"stylesheet", true},      {"widgetcount", false},
    {"qmljsdebugger", false},  {"display", true},
    {"geometry", true},        {"name", true},
    {"title", true},           {"visual", true},
    {"ncols", true},           {"cmap", false},
    {"nograb", false},         {"dograb", false},
};

// The Qt option an argument names, with one dash or two, or "=value" after it.
inline const QtOption *qtOptionNamed(const char *argument)
{
    if (argument[0] != '-')
        return nullptr;
    const char *name = argument + (argument[1] == '-' ? 2 : 1);
    const char *equals = std::strchr(name, '=');
    const std::size_t length = equals ? std::size_t(equals - name) : std::strlen(name);
    for (const QtOption &o : kQtOptions) {
        if (std::strlen(o.name) == length && std::strncmp(name, o.name, length) == 0)
            return &o;
    }
    return nullptr;
}

// Whether an argument is written as an option: it begins with "-", and is neither "-"
// alone (standard input or output) nor a number ("-1", the value of --from).
inline bool looksLikeAnOption(const char *argument)
{
    return argument[0] == '-' && argument[1] != '\0' &&
           !(argument[1] >= '0' && argument[1] <= '9') && argument[1] != '.';
}

// Who answers a call.
enum class Route {
    Window,      // no option of ours: the window, with Qt's options
    CommandLine, // one of ours, or an option that is no one's (told as an error)
    Paper,       // --labels, --chart: drawn with Qt Gui, without a window
};

// The first argument written as an option that is neither ours nor Qt's (nor the value
// of a Qt option that takes one), or null.
inline const char *unknownOption(int count, const char *const *arguments)
{
    for (int i = 0; i < count; ++i) {
        const char *a = arguments[i];
        if (!looksLikeAnOption(a) || optionNamed(a))
            continue;
        if (const QtOption *qt = qtOptionNamed(a)) {
            if (qt->takesValue && !std::strchr(a, '='))
                ++i; // its value
            continue;
        }
        return a;
    }
    return nullptr;
}

// Whether every argument is one of Qt's documented options or the value of one, which
// the window takes ("-style fusion"); none at all is the window alone.
inline bool onlyQtOptions(int count, const char *const *arguments)
{
    for (int i = 0; i < count; ++i) {
        const QtOption *qt = qtOptionNamed(arguments[i]);
        if (!qt)
            return false;
        if (qt->takesValue && !std::strchr(arguments[i], '='))
            ++i; // its value
    }
    return true;
}

// Whether a file is an image by its first bytes (JPEG, PNG, GIF, BMP, WebP, TIFF): a
// regular file, opened without blocking.
inline bool namesAnImage(const char *path)
{
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat info
    {
    };
    unsigned char head[12] = {};
    const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const bool read12 = regular && read(fd, head, sizeof head) == ssize_t(sizeof head);
    close(fd);
    if (!read12)
        return false;
    const auto starts = [&](const char *magic, std::size_t n, std::size_t at = 0) {
        return std::memcmp(head + at, magic, n) == 0;
    };
    return starts("\xFF\xD8\xFF", 3) || starts("\x89PNG\r\n\x1A\n", 8) || starts("GIF8", 4) ||
           starts("BM", 2) || (starts("RIFF", 4) && starts("WEBP", 4, 8)) || starts("II*\0", 4) ||
           starts("MM\0*", 4);
}

// One argument naming an image file: the photo window opens on it.
inline bool asksForAPhotoWindow(int count, const char *const *arguments)
{
    return count == 1 && !looksLikeAnOption(arguments[0]) && namesAnImage(arguments[0]);
}

// Any argument that is neither ours nor Qt's ("value", "4k7", "-", "—value") is the
// command line's to refuse with a hint: it never opens the window, but for one naming an
// image file, which opens the photo window on it.
inline Route routeOf(int count, const char *const *arguments)
{
    for (int i = 0; i < count; ++i) {
        if (drawsOnPaper(optionNamed(arguments[i])))
            return Route::Paper;
    }
    return onlyQtOptions(count, arguments) || asksForAPhotoWindow(count, arguments)
               ? Route::Window
               : Route::CommandLine;
}

} // namespace vintoral::CommandLine
