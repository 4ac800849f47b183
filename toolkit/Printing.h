#pragma once

#include <QSizeF>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

namespace vintoral::Printing {

// Pages to print: their size, how many, and how each is painted (at so many device
// pixels a millimetre).
struct Job
{
    QSizeF pageMm;
    int pages = 0;
    std::function<void(QPainter &, double dotsPerMm, int page)> paintPage;
};

enum class Outcome { Cancelled, Printed, ToFile };

// The print dialog for job, then the printing. Qt's printing (Qt PrintSupport) lies in a
// module of the program's own, vintoral-printing.so beside its executable, loaded at the
// first print: a window that never prints never loads it. When the user prints to a PDF
// file, nothing is printed: the outcome is ToFile and *file its name, for the caller to
// write as it writes its own PDFs. Throws Error when the module cannot be loaded.
Outcome print(QWidget *parent, const Job &job, QString *file);

// The module's entry point, by that name.
using Entry = Outcome (*)(QWidget *parent, const Job &job, QString *file);
inline constexpr char kEntryName[] = "vintoralPrint";

// For tests: the folder the module is loaded from ("" undoes it: the executable's).
void setModuleFolderForTests(const QString &folder);

} // namespace vintoral::Printing
