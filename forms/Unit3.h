#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class TForm3;
}
namespace vintoral {
class Language;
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

    // The language files the drop-down offers: those beside the executable whose names
    // the settings file can store. Read once, at the main window's first showing, whether
    // or not the chooser is made by then.
    static QStringList readEntries();
    // The drop-down's entries; the edit part stays empty until the first load.
    void setEntries(const QStringList &names);
    // Puts text into the edit part in place of its selected text.
    void replaceSelectedText(const QString &text);
    // Shows this name as the choice in the edit part, in place of a pick that could not
    // be saved.
    void showChoice(const QString &name);

    // The title (line 4) and the button (line 33).
    void applyCaptions(const vintoral::Language &lines);

signals:
    // The user picked a language file: its name, as the settings keep it.
    void languagePicked(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<Ui::TForm3> ui;
    // Set while the edit part loses the focus: the drop-down then takes a typed name
    // that matches an entry as chosen, but typing is no pick.
    bool m_leavingEdit = false;
};

// Made by the main window, which owns it; null before that and after.
extern TForm3 *Form3;
