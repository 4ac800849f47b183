#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TForm3;
}
namespace vintoral {
class LineStore;
}

// The language chooser: the language files beside the executable in a drop-down.
class TForm3 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm3(QWidget *parent = nullptr);
    ~TForm3() override;

    void Button1Click();
    void ComboBox1Select(int index);

    // Fills the drop-down's entries from the file list (read here, once); the edit part
    // stays empty until the first load.
    void fillEntries();
    int entryCount() const;
    // Puts text into the edit part in place of its selected text.
    void replaceSelectedText(const QString &text);

    // The title (line 4) and the button (line 33).
    void applyCaptions(const vintoral::LineStore &lines);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<Ui::TForm3> ui;
    // Set while the edit part loses the focus: the drop-down then takes a typed name
    // that matches an entry as chosen, but typing is no pick.
    bool m_leavingEdit = false;
};

extern TForm3 *Form3;
