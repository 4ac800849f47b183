#pragma once

#include "core/numbers/InlineText.h"

namespace vintoral::CommandLine {

// The text of one answer as it is written: the room of a long answer kept inline, so
// that a batch makes no string of its own for each answer.
using TextBuffer = InlineText<1024>;

} // namespace vintoral::CommandLine
