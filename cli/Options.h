#pragma once

#include <cstring>

namespace vintoral::CommandLine {

// The program's own options. This header needs no library at all: the program's first
// step (which links the C library alone) reads it to tell a command-line call from one
// that opens the window.
enum class Action { Bands, Value, Smd, Nearest, Code, Batch, Labels, Chart, Help, Version };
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
    {"--json", nullptr, Kind::Flag, {}},
};

// Whether a call draws on paper (--labels, --chart): that needs Qt Gui, so the program
// hands it to the window's library, not the command line's.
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

} // namespace vintoral::CommandLine
