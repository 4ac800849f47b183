/*
 * Builds the --help text from the kOptions table, so the order of its rows is the order on the
 * screen.
 */
#include "cli/Answer.h"

namespace vintoral::CommandLine {

// The header, each option's lines in the table's order, and the footer.
QString usage()
{
    QString text = QStringLiteral("Usage: vintoral [OPTION...]\n"
                                  "Without options, opens the window (Qt's options, such as "
                                  "-style, go to it).\n"
                                  "\n"
                                  "Queries, one a call:\n");
    for (const Option &o : kOptions) {
        // Settings such as --tolerance have a null help, being told of under their queries. The
        // texts bring their own line breaks and hold UTF-8 such as the ohm sign.
        if (o.help)
            text += QString::fromUtf8(o.help);
    }
    text += QStringLiteral("An option's value may follow an equals sign: --value=4k7.\n"
                           "\n"
                           "Exit status: 0 done, 1 the output could not be written, 2 bad "
                           "input (with\n"
                           "--batch: on any line).\n");
    return text;
}

} // namespace vintoral::CommandLine
