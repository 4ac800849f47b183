#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TForm4;
}
namespace vintoral {
class Language;
}

// The information window: icon, name, version, credits and logo.
class TForm4 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm4(QWidget *parent = nullptr);
    ~TForm4() override;

    void Button1Click();
    // The rights notice, which the about box shows too.
    QString rightsNotice() const;
    // The caption of the window's button, which the about box's button shares.
    QString okCaption() const;

    // The heading (line 2), the button (33), the title (35) and the origin line (37).
    void applyCaptions(const vintoral::Language &lines);

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TForm4> ui;
};

// Made by the main window, which owns it; null before that and after.
extern TForm4 *Form4;
