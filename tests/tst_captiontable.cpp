// Every window's captions in every language, as the program shows them at start with
// that language chosen (and with none: the designed captions), against a golden table
// recorded once (tests/data/golden/captions/). A change to the way captions are found
// that changes what a user reads fails here. VINTORAL_RECORD_GOLDEN=1 writes the table.

#include "ProgramFixture.h"

#include "forms/FormCombinations.h"
#include "forms/FormLabels.h"
#include "forms/FormPhoto.h"
#include "settings/IniFile.h"
#include "settings/Settings.h"

#include <QAbstractButton>
#include <QGroupBox>

using namespace vintoral;

// Each row of the table starts the program in a folder of its own, gathers the texts of its
// windows into lines and compares them with the recorded file of that language.
class TestCaptionTable : public QObject
{
    Q_OBJECT
private slots:
    void everyWindowInEveryLanguage_data();
    void everyWindowInEveryLanguage();
};

namespace {

// Writes one line per text, fields parted by tabs. Empty texts are left out, and a line break
// inside a text is written as \n, because the comparison later splits the table at line breaks.
void add(QStringList &out, const QString &window, const QObject *o, const char *what,
         const QString &text)
{
    if (!text.isEmpty())
        out << QStringLiteral("%1\t%2\t%3\t%4")
                   .arg(window, o->objectName(), QLatin1String(what),
                        QString(text).replace(u'\n', QStringLiteral("\\n")));
}

// What a window shows and tells of itself: its title, each named control's caption, and
// the names and tips screen readers and the mouse are given.
QStringList captionsOf(const QWidget *window)
{
    QStringList out;
    const QString name = window->objectName();
    add(out, name, window, "title", window->windowTitle());
    // The lines follow the order of the object tree, so creating controls in another order changes
    // the table even when no caption does.
    for (const QObject *o : window->findChildren<QObject *>()) {
        if (o->objectName().isEmpty() || o->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // An action is no widget, so it has to be handled before the cast below would drop it.
        if (const auto *a = qobject_cast<const QAction *>(o)) {
            add(out, name, o, "text", a->text());
            continue;
        }
        const auto *w = qobject_cast<const QWidget *>(o);
        if (!w)
            continue;
        // A widget of another kind still gives its accessible name and its tip.
        if (const auto *b = qobject_cast<const QAbstractButton *>(w))
            add(out, name, o, "text", b->text());
        else if (const auto *l = qobject_cast<const QLabel *>(w))
            add(out, name, o, "text", l->text());
        else if (const auto *g = qobject_cast<const QGroupBox *>(w))
            add(out, name, o, "title", g->title());
        else if (const auto *m = qobject_cast<const QMenu *>(w))
            add(out, name, o, "title", m->title());
        add(out, name, o, "accessible", w->accessibleName());
        add(out, name, o, "tip", w->toolTip());
    }
    return out;
}

} // namespace

void TestCaptionTable::everyWindowInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    // An empty language writes no settings file, so the program starts without a choice.
    QTest::newRow("designed") << QString();
    for (const char *file : {"español.vtl", "ingles.vtl", "aleman.vtl", "frances.vtl",
                             "italiano.vtl", "portugues.vtl", "catalan.vtl"})
        QTest::newRow(file) << QString::fromUtf8(file);
}

void TestCaptionTable::everyWindowInEveryLanguage()
{
    QFETCH(QString, language);
    ProgramFolder folder;
    const QDir lang(QStringLiteral(VINTORAL_SOURCE_DIR "/lang"));
    for (const QString &name : lang.entryList({"*.vtl", "*.txt"}, QDir::Files))
        QVERIFY(QFile::copy(lang.filePath(name), folder.path(name)));
    if (!language.isEmpty()) {
        IniFile ini(folder.path(QStringLiteral("Vintoral.ini")));
        // The callback tells which readmes lie in the folder, so the files must be copied before
        // this point.
        Settings::writeLanguageChoice(ini, language, [&](const QString &readme) {
            return QFile::exists(folder.path(readme));
        });
        // The choice has to be on disk before the forms are created.
        ini.close();
    }
    createForms();
    // Takes the windows down even when a failed check returns early.
    const auto done = qScopeGuard([] { destroyForms(); });
    Form1->show(); // the other windows are made after its first paint
    QVERIFY(QTest::qWaitFor([] { return Form5 != nullptr; }, 20000));
    // The label and combination windows are looked up below as children of Form1, so they are
    // opened first.
    Form1->Etiquetas1Click();
    Form1->Combinaciones1Click();
    Form1->Foto1Click();
    QStringList all;
    for (QWidget *w :
         {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Form2),
          static_cast<QWidget *>(Form3), static_cast<QWidget *>(Form4),
          static_cast<QWidget *>(Form5), static_cast<QWidget *>(Form1->findChild<FormLabels *>()),
          static_cast<QWidget *>(Form1->findChild<FormCombinations *>())}) {
        QVERIFY(w);
        all << captionsOf(w);
    }
    // For ingles.vtl the golden file is ingles.txt; without a language it is designed.txt.
    const QString golden =
        QStringLiteral(VINTORAL_TEST_DATA "/golden/captions/%1.txt")
            .arg(language.isEmpty() ? QStringLiteral("designed") : QFileInfo(language).baseName());
    const QByteArray text = all.join(u'\n').toUtf8() + '\n';
    // Recording writes the table and returns without comparing anything.
    if (qEnvironmentVariableIsSet("VINTORAL_RECORD_GOLDEN")) {
        QDir().mkpath(QFileInfo(golden).path());
        QFile out(golden);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text);
        return;
    }
    QFile in(golden);
    QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(golden));
    const QStringList want = QString::fromUtf8(in.readAll()).split(u'\n', Qt::SkipEmptyParts);
    const QStringList got = QString::fromUtf8(text).split(u'\n', Qt::SkipEmptyParts);
    // Runs to the end of the longer list. value() gives an empty string past the end, so a missing
    // or an added line fails too, and the first difference is the one reported.
    for (qsizetype i = 0; i < std::max(want.size(), got.size()); ++i)
        QCOMPARE(got.value(i), want.value(i));
}

// The windows are widgets and need the application object this main creates.
QTEST_MAIN(TestCaptionTable)
#include "tst_captiontable.moc"
