/*
 * Opens the information window and the about box through the main window's actions and checks what
 * they show. Both tests hand a callback to onNextModal, trigger the action, then test the flag
 * behind the returned pointer to learn whether the callback ran. The callback copies what it sees
 * into locals, which are compared once the action returns. The about box test runs once per data
 * row, with the settings laid out before the program starts.
 */
#include "ProgramFixture.h"

#include "forms/Unit4.h"

#include <QAccessible>
#include <QMessageBox>

using namespace vintoral;

// The information window and the about box.
class TestInfoWindow : public ProgramTest
{
    Q_OBJECT
private slots:
    void infoWindow();
    void aboutBox_data();
    void aboutBox();
};

void TestInfoWindow::infoWindow()
{
    QVERIFY(startProgram());
    Form1->move(10, 10);
    QStringList texts;
    QPoint where;
    QString heard;
    // A failed check in here leaves only the callback, not the test, so what is seen goes into the
    // test's own locals and is compared outside.
    auto seen = onNextModal([&](QWidget *modal) {
        QCOMPARE(modal, static_cast<QWidget *>(Form4));
        where = Form4->pos();
        // what a screen reader says as the window opens: its description
        if (QAccessibleInterface *a = QAccessible::queryAccessibleInterface(Form4))
            heard = a->text(QAccessible::Description);
        // This is the reading order, not the order of the names: the first text is the title, the
        // second the version. The spoken description must equal these texts joined by a full stop
        // and a blank.
        for (QLabel *l : {control<QLabel>(Form4, "Label1"), control<QLabel>(Form4, "Label4"),
                          control<QLabel>(Form4, "Label3"), control<QLabel>(Form4, "Label6"),
                          control<QLabel>(Form4, "Label7"), control<QLabel>(Form4, "Label2"),
                          control<QLabel>(Form4, "Label5")})
            texts << l->text();
        QVERIFY(!control<QLabel>(Form4, "Image1")->pixmap().isNull());
        QCOMPARE(control<QLabel>(Form4, "Image2")->size(), QSize(239, 65));
        QTest::mouseClick(control<QPushButton>(Form4, "Button1"), Qt::LeftButton);
    });
    control<QAction>(Form1, "Info1")->trigger();
    QVERIFY(*seen);
    QVERIFY(!Form4->isVisible());
    QCOMPARE(where, QPoint(309, 164)); // its own place, wherever the main window is
    // value() gives an empty string if the callback left before filling the list, so the
    // comparison fails instead of an index running past the end.
    QCOMPARE(texts.value(0), "Vintoral");
    QCOMPARE(texts.value(1), "V1.0");
    for (const QString &t : texts)
        QVERIFY(!t.isEmpty());
    QCOMPARE(Form4->windowTitle(), "Info");
    // the version, the team and the website are heard, in the order they are read
    QCOMPARE(heard, texts.join(". "));
    QVERIFY(heard.contains("V1.0") && heard.contains("vintoral.example"));
}

void TestInfoWindow::aboutBox_data()
{
    QTest::addColumn<QString>("language"); // empty: no language file, the designed captions
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("button");
    QTest::newRow("designed") << QString() << "Acerca de.."
                              << "Aceptar";
    QTest::newRow("English") << "ingles.vtl"
                             << "About.."
                             << "OK";
}

void TestInfoWindow::aboutBox()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, button);
    if (!language.isEmpty()) {
        folder().copyShipped("lang/" + language, language);
        // Has to be written before startProgram(). The English row gives the line
        // Idioma=ingles.vtl, which names the file just copied.
        folder().write("Vintoral.ini", "[Configuracion]\r\nIdioma=" + language.toLatin1() + "\r\n");
    }
    QVERIFY(startProgram());
    QString text, shownTitle, shownButton;
    QWidget *owner = nullptr;
    // Both start at the value that fails the test, so a missing label or button is noticed.
    bool hasIcon = false, buttonIcon = true;
    auto seen = onNextModal([&](QWidget *modal) {
        QCOMPARE(modal->objectName(), "AboutBox");
        owner = modal->parentWidget();
        shownTitle = modal->windowTitle();
        if (auto *ok = modal->findChild<QPushButton *>("Button1")) {
            shownButton = ok->text();
            buttonIcon = !ok->icon().isNull();
            QCOMPARE(ok->size(), control<QPushButton>(Form4, "Button1")->size());
        }
        if (auto *l = modal->findChild<QLabel *>("AboutText"))
            text = l->text();
        if (auto *l = modal->findChild<QLabel *>("AboutIcon"))
            hasIcon = !l->pixmap().isNull();
    });
    control<QAction>(Form1, "Acercade1")->trigger();
    QVERIFY(*seen);
    QVERIFY2(text.startsWith("Vintoral V1.0 \n"), qPrintable(text)); // the blank is kept
    QVERIFY(text.contains(Form4->rightsNotice()));
    QCOMPARE(owner, static_cast<QWidget *>(Form1));
    QVERIFY(hasIcon);
    // titled in the interface's language like its menu entry, and closed by the same
    // plain button as the other windows
    QCOMPARE(shownTitle, title);
    QCOMPARE(shownButton, button);
    QVERIFY(!buttonIcon);
}

int main(int argc, char *argv[])
{
    return runSuites<TestInfoWindow>(argc, argv);
}
#include "tst_infowindow.moc"
