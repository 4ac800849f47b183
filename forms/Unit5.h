#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TForm5;
}
namespace vintoral {
class LineStore;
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
    void applyCaptions(const vintoral::LineStore &lines);

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TForm5> ui;
    // The last line under a readme too large to show whole.
    QString m_restNotShown;
};

extern TForm5 *Form5;
