// Writes a picture of every window, as the program shows it, into a folder:
//     build/screenshots OUTDIR [language-file] [dark]
// With "dark" the application gets a dark palette, as a dark desktop theme gives it.
// The program runs in a scratch copy of its folder with that language chosen. Run with
// QT_QPA_PLATFORM=offscreen where there is no display.

#include "core/files/AppPaths.h"
#include "forms/FormCombinations.h"
#include "forms/FormPhoto.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"
#include "forms/Unit5.h"
#include "settings/IniFile.h"
#include "settings/Settings.h"
#include "toolkit/Design.h"
#include "toolkit/TextColours.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

bool save(QWidget *w, const QDir &out, const QString &name)
{
    w->show();
    QTest::qWait(50);
    const bool ok = w->grab().save(out.filePath(name + QStringLiteral(".png")));
    if (w != Form1)
        w->hide();
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    vintoral::prepareApplication();
    if (argc > 3 && QByteArray(argv[3]) == "dark")
        QApplication::setPalette(vintoral::darkPalette());
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    out.mkpath(QStringLiteral("."));
    // a scratch copy of the program's folder, with the language chosen
    QTemporaryDir scratch;
    const QDir home(QCoreApplication::applicationDirPath());
    for (const QString &name :
         home.entryList({"*.vtl", "*.txt", "band-reader.*", "*.so"}, QDir::Files))
        QFile::copy(home.filePath(name), QDir(scratch.path()).filePath(name));
    if (argc > 2) {
        vintoral::IniFile ini(QDir(scratch.path()).filePath("Vintoral.ini"));
        const QString lang = QString::fromLocal8Bit(argv[2]);
        vintoral::Settings::writeLanguageChoice(ini, lang, [&](const QString &readme) {
            return QFile::exists(QDir(scratch.path()).filePath(readme));
        });
        ini.close();
    }
    vintoral::AppPaths::setFolderForTests(scratch.path());
    createForms();
    Form1->show();
    QTest::qWait(50);
    if (!QTest::qWaitFor([] { return Form5 != nullptr; })) // the others, made after the first paint
        return 1;
    // a typed value on the bands, so the picture shows them painted
    Form1->findChild<QRadioButton *>(QStringLiteral("R2"))->setChecked(true);
    Form1->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("4,7"));
    Form1->findChild<QRadioButton *>(QStringLiteral("cap5"))->setChecked(true);
    Form1->Button1Click();
    bool ok = save(Form1, out, QStringLiteral("main"));
    // the File menu, opened, with every entry it holds
    if (auto *file = Form1->findChild<QMenu *>(QStringLiteral("Archivo1"))) {
        file->popup(Form1->mapToGlobal(QPoint(0, 20)));
        QTest::qWait(50);
        ok = file->grab().save(out.filePath(QStringLiteral("menu-file.png"))) && ok;
        file->hide();
    }
    ok = save(Form2, out, QStringLiteral("picker")) && ok;
    ok = save(Form3, out, QStringLiteral("chooser")) && ok;
    ok = save(Form4, out, QStringLiteral("info")) && ok;
    ok = save(Form5, out, QStringLiteral("readme")) && ok;
    // File > Labels on its first showing, with the reading shown offered
    Form1->Etiquetas1Click();
    if (QWidget *labels = Form1->findChild<QWidget *>(QStringLiteral("FormLabels"))) {
        ok = save(labels, out, QStringLiteral("labels")) && ok;
        labels->hide();
    }
    // File > Combinations with a search's answers
    Form1->Combinaciones1Click();
    if (auto *combinations = Form1->findChild<FormCombinations *>()) {
        QSignalSpy searched(combinations, &FormCombinations::searched);
        combinations->findChild<QLineEdit *>(QStringLiteral("Target"))
            ->setText(QStringLiteral("4k321"));
        ok = searched.wait(20000) && ok;
        ok = save(combinations, out, QStringLiteral("combinations")) && ok;
        combinations->hide();
    }
    // File > Photo on a photo of the test data, read
    Form1->openPhoto(QStringLiteral(VINTORAL_TEST_PHOTO));
    if (auto *photo = Form1->findChild<FormPhoto *>()) {
        QSignalSpy read(photo, &FormPhoto::photoRead);
        ok = (!photo->readings().isEmpty() || read.wait(30000)) && ok;
        ok = save(photo, out, QStringLiteral("photo")) && ok;
        photo->hide();
    }
    // the about box is modal: picture it from inside its own loop
    QTimer::singleShot(100, [&] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            ok = box->grab().save(out.filePath(QStringLiteral("about.png"))) && ok;
            box->close();
        }
    });
    Form1->Acercade1Click();

    // five and six bands: a typed value, and the palette open on the tolerance band
    for (int bands : {5, 6}) {
        const QString suffix = QStringLiteral("-%1bands").arg(bands);
        Form1->findChild<QAction *>(QStringLiteral("Bandas%1").arg(bands))->trigger();
        Form1->findChild<QRadioButton *>(QStringLiteral("R2"))->setChecked(true);
        Form1->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("4,99"));
        Form1->Button1Click();
        ok = save(Form1, out, QStringLiteral("main") + suffix) && ok;
        QTimer::singleShot(100, [&] {
            if (QWidget *picker = QApplication::activeModalWidget()) {
                ok = picker->grab().save(out.filePath(QStringLiteral("picker") + suffix +
                                                      QStringLiteral(".png"))) &&
                     ok;
                QTest::mouseClick(picker->findChild<QWidget *>(QStringLiteral("SpeedButton2")),
                                  Qt::LeftButton);
            }
        });
        QTest::mouseClick(Form1->findChild<QWidget *>(QStringLiteral("SpeedButton5")),
                          Qt::LeftButton);
    }
    destroyForms();
    return ok ? 0 : 1;
}
