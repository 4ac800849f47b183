#pragma once

#include "core/reading/CombinationQuery.h"
#include "core/rules/CombinationSolver.h"
#include "core/rules/PartValues.h"
#include "toolkit/NetworkPicture.h"

#include <QHash>

#include <QDialog>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace vintoral {
class Language;
class ResultAnnouncer;
} // namespace vintoral

// File > Combinations: which networks of standard parts (or of a stock list) come nearest
// a value, or which dividers nearest a ratio, with each part's bands drawn so that it can
// be found in the drawer. It searches as the user types, off the window's thread; a newer
// search stops the one under way and takes its place.
class FormCombinations : public QDialog
{
    Q_OBJECT

public:
    explicit FormCombinations(QWidget *parent = nullptr);
    ~FormCombinations() override;

    void applyCaptions(const vintoral::Language &lines);
    // Reads a stock list file and searches its values; Error with the reason.
    void useStockList(const QString &path);

    // The answers of each count of parts, best first, as the list shows them.
    static constexpr int kAnswersPerCount = 3;

signals:
    // The answers of the latest search are in the list (or its error in the status line).
    void searched();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void search();
    void tell();
    void askForStockList();
    void showAnswers(int generation, const QList<QList<vintoral::Combination>> &networks,
                     const QList<QList<vintoral::Division>> &dividers);
    void showProblem(const QString &problem);
    QString problemText(const vintoral::CombinationQuery::Problem &problem) const;
    void nameSeriesBox();
    QString partsDescription(const QList<double> &parts, double tolerancePercent,
                             QList<QList<int>> *bands) const;
    // How a part of the answers shown is drawn: its bands and value.
    vintoral::NetworkPicture::Part partShown(double ohms) const;

    QLabel *m_targetLabel;
    QLineEdit *Target;
    QRadioButton *m_resistance;
    QRadioButton *m_divider;
    QRadioButton *m_seriesSource;
    QComboBox *m_series;
    QLabel *m_seriesName;
    QString m_seriesCaption;
    QRadioButton *m_stockSource;
    QPushButton *m_openStock;
    QLabel *m_fromLabel, *m_toLabel, *m_partsLabel, *m_excludeLabel;
    QLineEdit *m_from;
    QLineEdit *m_to;
    QSpinBox *m_parts;
    QLineEdit *m_exclude;
    QLabel *m_status;
    QListWidget *Answers;

    // what is asked, as the controls give it; the stock list's when m_fromStock
    vintoral::CombinationQuery::Texts m_texts;
    bool m_fromStock = false;
    QStringList m_languageLines;
    // what is told: once the user pauses, the search's outcome (its count or its problem),
    // or "searching" until it has one
    std::unique_ptr<vintoral::ResultAnnouncer> m_announcer;
    QTimer *m_pause; // "TellPause": runs from the user's last change until it is told
    bool m_tellWhenDone = false;
    bool m_searching = false;
    QString m_outcome;
    QString m_told;
    QString m_stockText; // the stock list's values, as read
    QString m_stockName;
    double m_tolerancePercent = 5; // of the parts searched
    mutable QHash<double, vintoral::NetworkPicture::Part> m_partsShown;

    // The search under way: its number, and how it is told to stop.
    int m_generation = 0;
    std::shared_ptr<std::atomic<bool>> m_stop;
    // The tables of the last parts searched, kept for the next search of the same parts.
    std::shared_ptr<const vintoral::CombinationSolver> m_solver;
    QList<double> m_solverParts;
    QThreadPool m_pool;
};
