#pragma once

#include <QString>

namespace vintoral::CommandLine {

// The text of one answer as it is written.
using TextBuffer = QString;

} // namespace vintoral::CommandLine
