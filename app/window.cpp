// The window of the program, which vintoral executes in its place when it opens its
// window or draws labels or the chart.

#include "cli/CommandLine.h"
#include "cli/Options.h"
#include "core/errors/Error.h"
#include "core/files/AppPaths.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "labels/Paper.h"
#include "toolkit/Design.h"
#include "toolkit/HandlerGuard.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

int windowMain(int &argc, char *argv[])
{
    QApplication app(argc, argv);
    vintoral::prepareApplication();
    if (!vintoral::AppPaths::known()) // then nothing is read or written
        vintoral::showErrorBox(QStringLiteral(
            "Cannot find the folder of the program: its files cannot be read or written"));
    createForms();
    Form1->show();
    // "vintoral PHOTO": the photo window on it
    if (argc == 2 && vintoral::CommandLine::asksForAPhotoWindow(1, argv + 1))
        vintoral::guarded([&] { Form1->openPhoto(QFile::decodeName(argv[1])); });
    const int rc = QApplication::exec();
    destroyForms();
    return rc;
}

// vintoral --labels and --chart: the command line with Qt Gui to draw the PDFs, and no
// window; it needs no display (Qt's offscreen platform unless one is asked for).
int paperMain(int &argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // standard error is the command line's own: one line a failure, no notes from Qt
    // about the session it runs in (no runtime folder, no display)
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "vintoral: %s\n", qPrintable(text));
    });
    QGuiApplication app(argc, argv);
    QTextStream in(stdin);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // "--pdf -" writes the PDF to standard output; any other name is written as the
    // settings file is, whole or not at all
    const auto deliver = [](const QString &pdf, const QByteArray &bytes) {
        if (pdf != QLatin1String("-"))
            return vintoral::Paper::savePdf(pdf, bytes);
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t n =
                ::write(STDOUT_FILENO, bytes.constData() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                throw vintoral::WriteError(
                    QStringLiteral("Cannot write the standard output: %1")
                        .arg(QString::fromLocal8Bit(std::strerror(n < 0 ? errno : ENOSPC))));
            done += n;
        }
    };
    vintoral::CommandLine::PaperOutput paper;
    paper.labels = [deliver](const QString &pdf, const vintoral::LabelSheet &sheet,
                             const QList<vintoral::Label> &labels) {
        deliver(pdf, vintoral::Paper::labelsPdf(sheet, labels));
    };
    paper.chart = [deliver](const QString &pdf, const QStringList &lines) {
        deliver(pdf, vintoral::Paper::chartPdf(vintoral::Paper::ChartTexts::fromLines(lines)));
    };
    return vintoral::CommandLine::run(QCoreApplication::arguments().mid(1), in, out, err, {},
                                      paper);
}

} // namespace

int main(int argc, char *argv[])
{
    using namespace vintoral::CommandLine;
    std::signal(SIGXFSZ, SIG_IGN); // a write past a file-size limit fails as a write
    return routeOf(argc - 1, argv + 1) == Route::Paper ? paperMain(argc, argv)
                                                       : windowMain(argc, argv);
}
