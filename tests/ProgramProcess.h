#pragma once

// The real program run as a process, as a terminal or a script runs it: no display, the
// given folder as the current one, input on standard input.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

struct ProgramRun
{
    int status;
    QString out;
    QString err;
};

// libraryPath, when given, is where the loader looks first for libraries; inChild, when
// given, runs in the child before the program starts (a limit, another user).
inline ProgramRun runProgram(const QString &program, const QStringList &arguments,
                             const QString &folder, const QByteArray &input = {},
                             const QString &libraryPath = {},
                             const std::function<void()> &inChild = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    if (!libraryPath.isEmpty())
        env.insert("LD_LIBRARY_PATH", libraryPath);
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder);
    if (inChild)
        p.setChildProcessModifier(inChild);
    p.start(program, arguments);
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000))
        return {-1, {}, QStringLiteral("did not finish")};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// A copy of the built program and the programs it hands its calls to, in a folder of
// the test's own; the program's path in it.
inline QString copyProgram(const QString &folder)
{
    const QDir dir(folder);
    for (const QString &file :
         {QStringLiteral(VINTORAL_PROGRAM), QStringLiteral(VINTORAL_COMMANDLINE_PROGRAM),
          QStringLiteral(VINTORAL_WINDOW_PROGRAM)}) {
        if (!QFile::copy(file, dir.filePath(QFileInfo(file).fileName())))
            return {};
    }
    return dir.filePath(QStringLiteral("vintoral"));
}
