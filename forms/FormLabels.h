#pragma once

#include "core/rules/Resistor.h"
#include "core/sheets/LabelSheet.h"
#include "core/sheets/Labels.h"

#include <QDialog>
#include <QTimer>

#include <memory>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace vintoral {
class Language;
class ResultAnnouncer;
} // namespace vintoral

// File > Labels: a sheet of labels from a series and a range, a typed or pasted list, or
// the reading shown in the main window; printed or saved as PDF, with a preview of each
// page, and the colour-code chart. Everything on paper is drawn by the labels' one
// drawing code; this window only gathers what to draw.
class FormLabels : public QDialog
{
    Q_OBJECT

public:
    explicit FormLabels(QWidget *parent = nullptr);
    ~FormLabels() override;

    // The main window's reading, when every band it shows is picked; none otherwise.
    void setShownReading(const std::optional<vintoral::Resistor> &reading);
    void applyCaptions(const vintoral::Language &lines);

    // The labels as the window's choices make them, and the sheet; Error with the reason
    // when they make none.
    QList<vintoral::Label> labels() const;
    vintoral::LabelSheet sheet() const;

    // The buttons' work once a file is chosen: drawn and saved off the window's thread,
    // with a progress dialog when it takes long. Error with the reason.
    void savePdf(const QString &path);
    void saveChart(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void nameSeriesBox();
    void update();
    // What shows in place of the count when no labels are made, in the loaded language.
    QString problemText(const std::exception &problem) const;
    void tellCount();
    void print();
    void askAndSavePdf();
    void askAndSaveChart();

    QRadioButton *m_seriesSource;
    QLabel *m_seriesName;
    QString m_seriesCaption;
    QString m_seriesShown; // the series chosen in the box
    QComboBox *m_series;
    QLineEdit *m_from;
    QLineEdit *m_to;
    QRadioButton *m_listSource;
    QPlainTextEdit *m_list;
    QRadioButton *m_shownSource;
    QComboBox *m_bands;
    QComboBox *m_tolerance;
    QComboBox *m_sheet;
    QSpinBox *m_rows;
    QSpinBox *m_columns;
    QSpinBox *m_copies;
    QSpinBox *m_used;
    QSpinBox *m_page;
    QLabel *m_preview;
    QLabel *m_count;
    QPushButton *m_print;
    QPushButton *m_savePdf;
    QPushButton *m_chart;
    QLabel *m_seriesLabel, *m_fromLabel, *m_toLabel, *m_bandsLabel, *m_toleranceLabel,
        *m_sheetLabel, *m_rowsLabel, *m_columnsLabel, *m_copiesLabel, *m_usedLabel;

    std::optional<vintoral::Resistor> m_shown;
    QStringList m_languageLines;
    QString m_countCaption;
    QString m_previewName; // for screen readers: the page shown, of how many
    // The count (or what stands in its place) is told to screen readers once the user
    // pauses, not at each keystroke.
    QTimer m_pause;
    std::unique_ptr<vintoral::ResultAnnouncer> m_announcer;
    QString m_told;
};
