#pragma once

#include <cstring>
#include <fcntl.h>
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

struct Option
{
    const char *name;
    const char *shortName;
    Kind kind;
    Action action; // what an option of Kind::Action asks for
};

inline constexpr Option kOptions[] = {
    {"--bands", nullptr, Kind::Action, Action::Bands},
    {"--value", nullptr, Kind::Action, Action::Value},
    {"--smd", nullptr, Kind::Action, Action::Smd},
    {"--nearest", nullptr, Kind::Action, Action::Nearest},
    {"--code", nullptr, Kind::Action, Action::Code},
    {"--combine", nullptr, Kind::Action, Action::Combine},
    {"--divider", nullptr, Kind::Action, Action::Divider},
    {"--photo", nullptr, Kind::Action, Action::Photo},
    {"--batch", nullptr, Kind::Action, Action::Batch},
    {"--labels", nullptr, Kind::Action, Action::Labels},
    {"--chart", nullptr, Kind::Action, Action::Chart},
    {"--help", "-h", Kind::Action, Action::Help},
    {"--version", "-V", Kind::Action, Action::Version},
    {"--tolerance", nullptr, Kind::Setting, {}},
    {"--bands-count", nullptr, Kind::Setting, {}},
    {"--ppm", nullptr, Kind::Setting, {}},
    {"--series", nullptr, Kind::Setting, {}},
    {"--from", nullptr, Kind::Setting, {}},
    {"--to", nullptr, Kind::Setting, {}},
    {"--sheet", nullptr, Kind::Setting, {}},
    {"--copies", nullptr, Kind::Setting, {}},
    {"--skip", nullptr, Kind::Setting, {}},
    {"--pdf", nullptr, Kind::Setting, {}},
    {"--language", nullptr, Kind::Setting, {}},
    {"--stock", nullptr, Kind::Setting, {}},
    {"--parts", nullptr, Kind::Setting, {}},
    {"--exclude", nullptr, Kind::Setting, {}}, // the one that may be given more than once
    {"--top", nullptr, Kind::Setting, {}},
    {"--total-from", nullptr, Kind::Setting, {}},
    {"--total-to", nullptr, Kind::Setting, {}},
    {"--json", nullptr, Kind::Flag, {}},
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
