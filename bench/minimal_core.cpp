// The least a Qt Core program does to print one line: the yardstick of a command-line
// call (bench/commandline.py).

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream(stdout) << "yellow violet red gold\n";
    return 0;
}
