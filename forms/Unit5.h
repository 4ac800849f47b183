#pragma once

#include <QDateTime>
#include <QDialog>

#include <memory>

namespace Ui {
class TForm5;
}
namespace vintoral {
class Language;
}

// The readme window: the readme file of the chosen language, read-only.
class TForm5 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm5(QWidget *parent = nullptr);
    ~TForm5() override;

    void FormShow();
    void Button1Click();

    // The button (line 33) and the title (line 36).
    void applyCaptions(const vintoral::Language &lines);

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TForm5> ui;
    // The last line under a readme too large to show whole.
    QString m_restNotShown;
    // What the view shows was read from this file, of this size and time, with this
    // last line: while they stay, a showing reads nothing again.
    struct Loaded
    {
        QString path;
        qint64 size = -1;
        QDateTime modified;
        QString restNotShown;
        bool operator==(const Loaded &) const = default;
    };
    Loaded m_loaded;
};

// Made by the main window, which owns it; null before that and after.
extern TForm5 *Form5;
