/*
 * Checks that NumberText writes doubles as plain decimal text with a chosen separator, reads that
 * text back and refuses text with the wrong separator. Each _data slot fills the table for the
 * slot of the same name, and those tests hand the separator to the constructor. The last test
 * takes it from the system locale instead, which is why main() sets the environment before the
 * tests run.
 */
#include "core/errors/Error.h"
#include "core/numbers/NumberText.h"

#include <QTest>

#include <cmath>

using namespace vintoral;

class TestNumberText : public QObject
{
    Q_OBJECT
private slots:
    void format_data();
    void format();
    void roundTrip_data();
    void roundTrip();
    void rejects_data();
    void rejects();
    void followsTheLocale();
};

void TestNumberText::format_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    for (const QChar sep : {QLatin1Char(','), QLatin1Char('.')}) {
        const QString s(sep);
        // The tag keeps row names apart, as every case runs once for each separator.
        const QByteArray tag = sep == QLatin1Char(',') ? "comma: " : "point: ";
        QTest::newRow(tag + "whole number has no separator") << sep << 27.0 << "27";
        QTest::newRow(tag + "no digit grouping") << sep << 99000.0 << "99000";
        // Large and small values must be written out in full, never with an exponent such as
        // 9.9e+10.
        QTest::newRow(tag + "largest pick") << sep << 99e9 << "99000000000";
        QTest::newRow(tag + "billion") << sep << 1e9 << "1000000000";
        QTest::newRow(tag + "one tenth") << sep << 0.1 << "0" + s + "1";
        QTest::newRow(tag + "smallest pick") << sep << 0.0001 << "0" + s + "0001";
        QTest::newRow(tag + "47 x 0.1 hides the rounding") << sep << 47 * 0.1 << "4" + s + "7";
        QTest::newRow(tag + "201 x 0.1") << sep << (2 * 10 + 0.1) << "20" + s + "1";
        QTest::newRow(tag + "no trailing zeros") << sep << 2.5 << "2" + s + "5";
        QTest::newRow(tag + "zero") << sep << 0.0 << "0";
        QTest::newRow(tag + "fifteen digits") << sep << 1.0 / 3 << "0" + s + "333333333333333";
    }
}

void TestNumberText::format()
{
    QFETCH(QChar, separator);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(NumberText(separator).format(value), text);
}

void TestNumberText::roundTrip_data()
{
    QTest::addColumn<double>("value");
    // Seventeen digits tell any two doubles apart, so each row gets its own name.
    for (double v : {0.0, 0.1, 0.01, 0.0001, 1.0, 4.7, 20.1, 99e9, 1e9, 0.001, 123.456, 1e-7})
        QTest::newRow(QByteArray::number(v, 'g', 17)) << v;
}

void TestNumberText::roundTrip()
{
    QFETCH(double, value);
    for (const QChar sep : {QLatin1Char(','), QLatin1Char('.')}) {
        const NumberText nt(sep);
        const double back = nt.parse(nt.format(value));
        // written with 15 digits: back within the 15th digit
        QVERIFY2(std::abs(back - value) <= std::abs(value) * 1e-14, qPrintable(nt.format(value)));
        // Formatting again must give the same text, so repeated trips do not drift. For 0.0 the
        // relative limit above is zero, so it must come back exactly.
        QCOMPARE(nt.format(back), nt.format(value));
    }
}

void TestNumberText::rejects_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QChar(',') << "";
    QTest::newRow("letters") << QChar(',') << "abc";
    // A wrong separator must be an error: skipped as digit grouping, 4.7 would turn into 47.
    QTest::newRow("point where the locale has a comma") << QChar(',') << "4.7";
    QTest::newRow("comma where the locale has a point") << QChar('.') << "4,7";
}

void TestNumberText::rejects()
{
    QFETCH(QChar, separator);
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(Error, NumberText(separator).parse(text));
}

void TestNumberText::followsTheLocale()
{
    // main() set LC_ALL to a German locale before anything asked for the system locale
    const NumberText nt = NumberText::system();
    QCOMPARE(nt.decimalSeparator(), QLatin1Char(','));
    QCOMPARE(nt.format(12345.5), QStringLiteral("12345,5")); // and no digit grouping
}

// Written by hand because LC_ALL, which outranks the other locale variables, must be set first.
// qExec's result becomes the exit code, nonzero when a test fails.
int main(int argc, char *argv[])
{
    qputenv("LC_ALL", "de_DE.UTF-8");
    TestNumberText t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_numbertext.moc"
