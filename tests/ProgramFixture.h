#pragma once

// Runs the real program's windows in a temporary copy of its folder, under the
// offscreen platform, and operates modal windows from a timer armed before the click
// that opens them.

#include "core/AppPaths.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "toolkit/Design.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

class ProgramFolder
{
public:
    ProgramFolder() { vintoral::AppPaths::setFolderForTests(m_dir.path()); }
    ~ProgramFolder() { vintoral::AppPaths::setFolderForTests(QString()); }
    ProgramFolder(const ProgramFolder &) = delete;
    ProgramFolder &operator=(const ProgramFolder &) = delete;

    QString path(const QString &name = QString()) const
    {
        return QDir(m_dir.path()).filePath(name);
    }

    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString &name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool exists(const QString &name) const { return QFile::exists(path(name)); }
    // Copies a shipped file (lang/...) beside the "executable".
    void copyShipped(const QString &source, const QString &name) const
    {
        QFile::remove(path(name));
        QVERIFY(QFile::copy(QStringLiteral(VINTORAL_SOURCE_DIR "/") + source, path(name)));
    }

private:
    QTemporaryDir m_dir;
};

// Handlers armed before the last cancelModalHandlers() stop watching.
inline int &modalGeneration()
{
    static int generation = 0;
    return generation;
}

inline void cancelModalHandlers()
{
    ++modalGeneration();
}

// The program as it starts: five windows, the main one shown.
inline void startProgram()
{
    vintoral::prepareApplication();
    createForms();
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

inline void stopProgram()
{
    cancelModalHandlers();
    destroyForms();
}

// Runs action on the next modal window that opens (the picker, a dialog or an error
// box), from inside its event loop; arm it just before the click that opens one. The
// window is closed afterwards if the action left it open. The result tells whether one
// opened.
using ModalAction = std::function<void(QWidget *)>;

inline void pollForModal(const ModalAction &action, const std::shared_ptr<bool> &seen,
                         int triesLeft)
{
    const int generation = modalGeneration();
    QTimer::singleShot(5, qApp, [action, seen, triesLeft, generation] {
        if (generation != modalGeneration())
            return;
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            if (triesLeft > 0)
                pollForModal(action, seen, triesLeft - 1);
            return;
        }
        *seen = true;
        action(modal);
        if (QApplication::activeModalWidget() == modal && modal->isVisible())
            modal->close();
    });
}

// Closes every error box that opens until cancelModalHandlers(), keeping their texts.
inline void pollForErrorBoxes(const std::shared_ptr<QStringList> &texts, int generation)
{
    QTimer::singleShot(5, qApp, [texts, generation] {
        if (generation != modalGeneration())
            return;
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            texts->append(box->text());
            box->close();
        }
        pollForErrorBoxes(texts, generation);
    });
}

inline std::shared_ptr<QStringList> collectErrorBoxes()
{
    auto texts = std::make_shared<QStringList>();
    pollForErrorBoxes(texts, modalGeneration());
    return texts;
}

inline std::shared_ptr<bool> onNextModal(ModalAction action)
{
    auto seen = std::make_shared<bool>(false);
    pollForModal(action, seen, 200);
    return seen;
}

// A pick as the user makes it: the band's button, then a row of the palette.
inline void pickColour(int band, int row)
{
    vintoral::SpeedButton *buttons[] = {Form1->SpeedButton1, Form1->SpeedButton2,
                                        Form1->SpeedButton3, Form1->SpeedButton4};
    auto seen = onNextModal([row](QWidget *modal) {
        QCOMPARE(modal, static_cast<QWidget *>(Form2));
        QTest::mouseClick(Form2->rowButton(row), Qt::LeftButton);
    });
    QTest::mouseClick(buttons[band - 1], Qt::LeftButton);
    QVERIFY(*seen);
    QVERIFY(!Form2->isVisible());
}
