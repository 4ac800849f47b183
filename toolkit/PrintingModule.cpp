// vintoral-printing.so: the print dialog and the printer, with Qt PrintSupport, loaded by
// the window at its first print (Printing.h).

#include "Printing.h"

#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

using namespace vintoral::Printing;

// Printing.cpp finds this with dlsym under kEntryName, so the name must stay unmangled and
// exported.
extern "C" __attribute__((visibility("default"))) Outcome
vintoralPrint(QWidget *parent, const Job &job, QString *file)
{
    // The loader casts the symbol to Entry unchecked, so a signature that differs has to fail
    // here, at compile time.
    static_assert(std::is_same_v<decltype(&vintoralPrint), Entry>);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(job.pageMm, QPageSize::Millimeter));
    printer.setFullPage(true);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return Outcome::Cancelled;
    // Decided before a QPainter opens on the printer, which would begin writing that file itself.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        *file = printer.outputFileName();
        return Outcome::ToFile;
    }
    QPainter painter(&printer);
    for (int page = 0; page < job.pages; ++page) {
        // The painter already starts on the first page.
        if (page > 0)
            printer.newPage();
        // Dots per inch become dots per millimetre: 600 gives about 23.6.
        job.paintPage(painter, printer.resolution() / 25.4, page);
    }
    return Outcome::Printed;
}
