/*
 * Turns a series of standard values, a typed list or the reading on show into labels on a sheet,
 * previews one page of them, and prints them or saves them as a PDF; a chart can be saved too. A
 * change in the controls runs update(), which asks sheet() and labels() for the grid and the
 * labels and then shows either the count and preview or the problem. Saving and printing the
 * labels call the same two methods again, so the controls stay the one source of what comes out.
 * The outcome is told to screen readers by a timer that update() restarts.
 */
#include "FormLabels.h"

#include "core/errors/Error.h"
#include "core/language/Language.h"
#include "core/language/LanguageFile.h"
#include "core/numbers/ValueText.h"
#include "core/rules/ColourTable.h"
#include "core/rules/StandardValues.h"
#include "labels/Paper.h"
#include "toolkit/Accessibility.h"
#include "toolkit/BackgroundWork.h"
#include "toolkit/Design.h"
#include "toolkit/FocusMarks.h"
#include "toolkit/HandlerGuard.h"
#include "toolkit/Printing.h"
#include "toolkit/WindowStyle.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using namespace vintoral;

namespace {

// The preview's scale: an A4 page about 300 pixels wide.
constexpr double kPreviewPixelsPerMm = 1.4;

} // namespace

// The order matters: the widgets come first because applyCaptions() runs an update() that reads
// them, and the signals are connected after that, so setting first values does not run update() on
// a half-built window.
FormLabels::FormLabels(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormLabels"));
    m_seriesSource = named(new QRadioButton(this), "SeriesSource");
    // the series box's name for screen readers, as a label beside a control names it (the
    // caption beside it is the radio button's)
    m_seriesName = named(new QLabel(this), "SeriesName");
    m_seriesName->setProperty("accessibleHidden", true);
    m_seriesName->hide();
    m_series = named(new QComboBox(this), "SeriesBox");
    m_seriesName->setBuddy(m_series);
    // Items are added in the order of kAll, so an item's index is also its index in kAll; the
    // handler that names the chosen series relies on this.
    for (StandardValues::Series s : StandardValues::kAll)
        m_series->addItem(StandardValues::nameOf(s), int(s));
    constexpr StandardValues::Series kFirstSeries = StandardValues::Series::E12;
    m_series->setCurrentIndex(m_series->findData(int(kFirstSeries)));
    // Set by hand because the handler that follows the box is connected further down, while
    // applyCaptions() already needs this name for the series label.
    m_seriesShown = StandardValues::nameOf(kFirstSeries);
    m_from = named(new QLineEdit(QStringLiteral("10"), this), "FromEdit");
    m_to = named(new QLineEdit(QStringLiteral("1M"), this), "ToEdit");
    m_listSource = named(new QRadioButton(this), "ListSource");
    m_list = named(new QPlainTextEdit(this), "ListEdit");
    m_shownSource = named(new QRadioButton(this), "ShownSource");
    m_bands = named(new QComboBox(this), "BandsBox");
    for (int count : {4, 5, 6})
        m_bands->addItem(QString::number(count), count);
    m_tolerance = named(new QComboBox(this), "ToleranceBox");
    for (double t : markedTolerances())
        m_tolerance->addItem(ValueText::percentText(t), t);
    // The value must be among the marked tolerances as exactly 5.0: findData gives -1 when nothing
    // matches, which would leave the box with no choice.
    m_tolerance->setCurrentIndex(m_tolerance->findData(5.0)); // ±5%
    m_sheet = named(new QComboBox(this), "SheetBox");
    // The common sheets take indexes 0 to n-1 and the own grid takes n, the last. sheet() and
    // update() tell them apart by that position alone, so nothing may be added after the own grid.
    for (const LabelSheet &s : LabelSheet::common())
        m_sheet->addItem(s.name);
    m_sheet->addItem(QString()); // a grid of one's own, captioned from the language
    m_rows = named(new QSpinBox(this), "RowsBox");
    m_rows->setRange(1, 40);
    m_rows->setValue(10);
    m_columns = named(new QSpinBox(this), "ColumnsBox");
    m_columns->setRange(1, 10);
    m_columns->setValue(3);
    m_copies = named(new QSpinBox(this), "CopiesBox");
    m_copies->setRange(1, 100);
    // No range is set here, since the upper limit depends on the sheet: update() sets it each
    // time.
    m_used = named(new QSpinBox(this), "SkipBox");
    m_page = named(new QSpinBox(this), "PageBox");
    // Pages count from 1 here; update() raises the maximum once it knows how many pages the labels
    // fill.
    m_page->setRange(1, 1);
    m_preview = named(new QLabel(this), "PreviewLabel");
    m_preview->setFixedSize(QSize(300, 420));
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameShape(QFrame::Box);
    m_count = named(new QLabel(this), "CountLabel");
    m_count->setWordWrap(true);
    m_print = named(new QPushButton(this), "PrintButton");
    m_savePdf = named(new QPushButton(this), "PdfButton");
    m_chart = named(new QPushButton(this), "ChartButton");
    m_seriesLabel = new QLabel(this);
    m_fromLabel = new QLabel(this);
    m_toLabel = new QLabel(this);
    m_bandsLabel = new QLabel(this);
    m_toleranceLabel = new QLabel(this);
    m_sheetLabel = new QLabel(this);
    m_rowsLabel = new QLabel(this);
    m_columnsLabel = new QLabel(this);
    m_copiesLabel = new QLabel(this);
    m_usedLabel = new QLabel(this);
    m_copiesLabel->setBuddy(m_copies);
    m_usedLabel->setBuddy(m_used);
    m_fromLabel->setBuddy(m_from);
    m_toLabel->setBuddy(m_to);
    m_bandsLabel->setBuddy(m_bands);
    m_toleranceLabel->setBuddy(m_tolerance);
    m_sheetLabel->setBuddy(m_sheet);
    m_rowsLabel->setBuddy(m_rows);
    m_columnsLabel->setBuddy(m_columns);

    auto *choices = new QGridLayout;
    // The row number goes up with the last widget placed in each row, so a widget added to a row
    // must come before the one that has row++.
    int row = 0;
    choices->addWidget(m_seriesSource, row, 0, 1, 2);
    choices->addWidget(m_series, row++, 2, 1, 2);
    choices->addWidget(m_fromLabel, row, 0);
    choices->addWidget(m_from, row, 1);
    choices->addWidget(m_toLabel, row, 2);
    choices->addWidget(m_to, row++, 3);
    choices->addWidget(m_listSource, row++, 0, 1, 4);
    choices->addWidget(m_list, row++, 0, 1, 4);
    choices->addWidget(m_shownSource, row++, 0, 1, 4);
    choices->addWidget(m_bandsLabel, row, 0);
    choices->addWidget(m_bands, row, 1);
    choices->addWidget(m_toleranceLabel, row, 2);
    choices->addWidget(m_tolerance, row++, 3);
    choices->addWidget(m_sheetLabel, row, 0);
    choices->addWidget(m_sheet, row++, 1, 1, 3);
    choices->addWidget(m_rowsLabel, row, 0);
    choices->addWidget(m_rows, row, 1);
    choices->addWidget(m_columnsLabel, row, 2);
    choices->addWidget(m_columns, row++, 3);
    choices->addWidget(m_copiesLabel, row, 0, 1, 3);
    choices->addWidget(m_copies, row++, 3);
    choices->addWidget(m_usedLabel, row, 0, 1, 3);
    choices->addWidget(m_used, row++, 3);
    choices->addWidget(m_count, row++, 0, 1, 4);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_print);
    buttons->addWidget(m_savePdf);
    buttons->addWidget(m_chart);
    choices->addLayout(buttons, row++, 0, 1, 4);
    // By now row is 12, one past the buttons in row 11. That empty row gets the stretch, so spare
    // height gathers at the bottom.
    choices->setRowStretch(row, 1);
    auto *previewSide = new QVBoxLayout;
    previewSide->addWidget(m_preview);
    previewSide->addWidget(m_page, 0, Qt::AlignHCenter);
    auto *all = new QHBoxLayout(this);
    all->addLayout(choices, 1);
    all->addLayout(previewSide);

    // Tab and Shift+Tab (and with Ctrl) leave the list, as in any other field: a tab
    // in a list of values means nothing
    m_list->setTabChangesFocus(true);
    m_list->installEventFilter(this);
    // The three radio buttons share this window as parent, so Qt keeps just one of them checked;
    // the series is the first choice.
    m_seriesSource->setChecked(true);
    m_shownSource->setEnabled(false);
    markRadioFocusInTextColour(this);
    applyCaptions(Language());

    // The signals' arguments are dropped, as update() reads the controls anew whichever of them
    // changed. Moving from one radio button to another runs it twice, once for each button
    // toggled.
    const auto refresh = [this] { guarded([&] { update(); }); };
    for (QRadioButton *b : {m_seriesSource, m_listSource, m_shownSource})
        connect(b, &QRadioButton::toggled, this, refresh);
    for (QComboBox *c : {m_series, m_bands, m_tolerance, m_sheet})
        connect(c, &QComboBox::currentIndexChanged, this, refresh);
    connect(m_series, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_seriesShown = StandardValues::nameOf(StandardValues::kAll[index]);
        nameSeriesBox();
    });
    for (QLineEdit *e : {m_from, m_to})
        connect(e, &QLineEdit::textChanged, this, refresh);
    connect(m_list, &QPlainTextEdit::textChanged, this, refresh);
    for (QSpinBox *s : {m_rows, m_columns, m_copies, m_used, m_page})
        connect(s, &QSpinBox::valueChanged, this, refresh);
    m_announcer = std::make_unique<ResultAnnouncer>(m_count);
    // With a single shot restarted by each update(), only the last of a run of changes is told:
    // changes at 0 and 600 ms lead to one telling, at about 1600 ms.
    m_pause.setSingleShot(true);
    m_pause.setInterval(1000); // about a second without a change
    connect(&m_pause, &QTimer::timeout, this, &FormLabels::tellCount);
    connect(m_print, &QPushButton::clicked, this, guard(this, &FormLabels::print));
    connect(m_savePdf, &QPushButton::clicked, this, guard(this, &FormLabels::askAndSavePdf));
    connect(m_chart, &QPushButton::clicked, this, guard(this, &FormLabels::askAndSaveChart));
    update();
    // what shows as the window opens is read with it, not told
    m_pause.stop();
    m_told = m_count->text();
}

// Defined here, where the announcer's type is complete, as a unique_ptr needs when it deletes what
// it holds.
FormLabels::~FormLabels() = default;

// The series box is named by a label with the series chosen in it, as Orca reads a Qt
// combo box's label and not its item ("Valores de la serie: E12 combo box").
void FormLabels::nameSeriesBox()
{
    m_seriesName->setText(m_seriesCaption + QStringLiteral(": ") + m_seriesShown);
}

// Compares with the text last told, so a change undone within the pause, or a turn of the
// preview's page, which leaves the count as it was, is not told.
void FormLabels::tellCount()
{
    const QString text = m_count->text();
    if (text == m_told)
        return;
    // The exchange passes on the text told before and stores the new one in the same step, ready
    // for the next comparison.
    m_announcer->tell(true, std::exchange(m_told, text), text, text);
}

// Puts what labels() threw into the window's language. The cast sorts out the problems that carry
// a kind, and with it a number or value to fill the caption's placeholder.
QString FormLabels::problemText(const std::exception &problem) const
{
    using Kind = Labels::Problem::Kind;
    const auto caption = [&](int line) { return LanguageFile::captionIn(m_languageLines, line); };
    const auto *p = dynamic_cast<const Labels::Problem *>(&problem);
    if (!p) // the range's ends, unreadable
        return caption(LanguageFile::kLabelsBadRange);
    switch (p->kind()) {
    case Kind::BadLine:
        return caption(LanguageFile::kLabelsBadLine).arg(p->number());
    case Kind::NoValues:
        return caption(LanguageFile::kLabelsNoValues);
    case Kind::BadRange:
        return caption(LanguageFile::kLabelsBadRange);
    case Kind::CannotMark:
        return caption(LanguageFile::kLabelsCannotMark).arg(p->value());
    case Kind::TooMany:
        return caption(LanguageFile::kLabelsTooMany).arg(p->number());
    }
    // Reached by a kind that has no case above: its own text is shown rather than nothing.
    return p->text();
}

// Takes the reading that can be labelled, or none. The reading is stored before the buttons
// change, because toggling them runs update(), which must already see the new one.
void FormLabels::setShownReading(const std::optional<Resistor> &reading)
{
    m_shown = reading;
    m_shownSource->setEnabled(reading.has_value());
    // A disabled button would otherwise stay checked with nothing behind it, so the choice goes
    // back to the series.
    if (!reading && m_shownSource->isChecked())
        m_seriesSource->setChecked(true);
    // Needed even when no button changed: a new reading in place of another emits no signal from
    // these controls.
    update();
}

// Can be called again to change the language. The texts with placeholders are kept as members,
// because update() fills them in on each later change.
void FormLabels::applyCaptions(const Language &lines)
{
    // Kept for problemText(), the grid's message and the chart's texts, which are made long after
    // this call.
    m_languageLines = lines.lines();
    using LanguageFile::Line;
    // For texts shown or read where an access key has no use, such as the title, a list item or an
    // accessible name; there the mark would only be noise.
    const auto plain = [&](LanguageFile::Line n) {
        return withoutAccessKeyMarks(lines.caption(n));
    };
    setWindowTitle(plain(LanguageFile::kLabelsTitle));
    m_seriesSource->setText(lines.caption(LanguageFile::kLabelsSeries));
    m_fromLabel->setText(lines.caption(LanguageFile::kLabelsFrom));
    m_toLabel->setText(lines.caption(LanguageFile::kLabelsTo));
    m_listSource->setText(lines.caption(LanguageFile::kLabelsList));
    m_shownSource->setText(lines.caption(LanguageFile::kLabelsShown));
    m_bandsLabel->setText(lines.caption(LanguageFile::kLabelsBands));
    m_toleranceLabel->setText(lines.caption(LanguageFile::kLabelsTolerance));
    m_sheetLabel->setText(lines.caption(LanguageFile::kLabelsSheet));
    m_sheet->setItemText(m_sheet->count() - 1, plain(LanguageFile::kLabelsOwnGrid));
    m_rowsLabel->setText(lines.caption(LanguageFile::kLabelsRows));
    m_columnsLabel->setText(lines.caption(LanguageFile::kLabelsColumns));
    m_copiesLabel->setText(lines.caption(LanguageFile::kLabelsCopies));
    m_usedLabel->setText(lines.caption(LanguageFile::kLabelsUsed));
    m_print->setText(lines.caption(LanguageFile::kLabelsPrint));
    m_savePdf->setText(lines.caption(LanguageFile::kLabelsSavePdf));
    m_chart->setText(lines.caption(LanguageFile::kLabelsChart));
    m_countCaption = plain(LanguageFile::kLabelsCount);
    // what each control is, for screen readers: those with a caption beside them take it
    // (their buddies), the others are named here
    m_list->setAccessibleName(plain(LanguageFile::kLabelsList));
    // a combo box is heard by its current item (on Linux its name is its text): what it
    // is goes into its description, which is said after it ("E12 combo box, Valores de la
    // serie")
    m_series->setAccessibleDescription(plain(LanguageFile::kLabelsSeries));
    m_seriesCaption = plain(LanguageFile::kLabelsSeries);
    nameSeriesBox();
    m_page->setAccessibleName(plain(LanguageFile::kLabelsPage));
    m_previewName = plain(LanguageFile::kLabelsPreview);
    // Comes after the count and preview captions are stored, as it writes both in the new
    // language.
    update();
    fitCaptionsToScreen(this, lines.lines());
}

// Gives the chosen common sheet, or a grid from the rows and columns boxes when the last item, or
// no item, is chosen.
LabelSheet FormLabels::sheet() const
{
    const int chosen = m_sheet->currentIndex();
    LabelSheet s = chosen >= 0 && chosen < LabelSheet::common().size()
                       ? LabelSheet::common()[chosen]
                       : LabelSheet::custom(false, m_rows->value(), m_columns->value(), 10, 2);
    // At least one cell of the first page stays free: on a sheet of 30 labels, 29 is the most that
    // can count as used, whatever the box still holds from a larger sheet.
    s.usedCells = std::min(m_used->value(), s.labelsPerPage() - 1);
    return s;
}

// Makes the labels afresh from the controls at each call and throws when they cannot be made.
// update() turns an Error into a message; the saving and printing methods let it pass to their
// caller.
QList<Label> FormLabels::labels() const
{
    Labels::Marking marking;
    marking.bandCount = m_bands->currentData().toInt();
    marking.tolerancePercent = m_tolerance->currentData().toDouble();
    QList<Label> made;
    // The second test guards the dereference: with no reading stored, the choice falls through to
    // the series.
    if (m_shownSource->isChecked() && m_shown)
        made = {Label::of(*m_shown)};
    else if (m_listSource->isChecked())
        made = Labels::ofList(m_list->toPlainText(), marking);
    else
        made = Labels::ofSeries(StandardValues::Series(m_series->currentData().toInt()),
                                ValueText::markedValue(m_from->text()),
                                ValueText::markedValue(m_to->text()), marking);
    // Copies are made last, so they apply alike to all three sources.
    return Labels::copied(made, m_copies->value());
}

// Can run inside itself: lowering the maximum of the used cells or page box below its value
// changes that value, whose signal calls update() again. The inner run finishes first and the
// outer one then reads the corrected values.
void FormLabels::update()
{
    const bool own = m_sheet->currentIndex() == m_sheet->count() - 1;
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_rows, m_columns, m_rowsLabel, m_columnsLabel})
        w->setEnabled(own);
    // the marking is the reading's own when the reading shown is labelled
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_bands, m_tolerance, m_bandsLabel, m_toleranceLabel})
        w->setEnabled(!m_shownSource->isChecked());
    // the cells already used are at most a page but one
    m_used->setMaximum(std::max(0, sheet().labelsPerPage() - 1));
    QList<Label> made;
    QString problem;
    // Read after the used cells' limit is set, so it holds the value as the box now has it.
    const LabelSheet s = sheet();
    // The labels are made before the grid is checked, so when both are at fault the message is
    // about the values.
    try {
        made = labels();
        if (!s.fits())
            problem = LanguageFile::captionIn(m_languageLines, LanguageFile::kLabelsGridTooLarge);
    } catch (const Error &e) {
        problem = problemText(e);
    }
    m_pause.start(); // told once the user pauses
    // The chart's button is left alone, as the chart does not depend on the labels.
    m_print->setEnabled(problem.isEmpty());
    m_savePdf->setEnabled(problem.isEmpty());
    if (!problem.isEmpty()) {
        m_count->setText(problem);
        m_preview->setPixmap(QPixmap());
        return;
    }
    const int pages = Paper::pageCount(s, made.size());
    // Must come before the preview is drawn: if page 3 is shown and the labels now fill 2 pages,
    // the box drops to 2 and a page that exists is drawn.
    m_page->setMaximum(pages);
    // The first arg fills the lowest numbered placeholder, so translations must give the labels
    // the lower number and the pages the higher.
    m_count->setText(m_countCaption.arg(made.size()).arg(pages));
    const QString previewName = m_previewName.arg(m_page->value()).arg(pages);
    if (m_preview->accessibleName() != previewName)
        m_preview->setAccessibleName(previewName);
    // The box counts pages from 1 and the painter from 0. An A4 page comes out at about 294 by 416
    // pixels and is fitted into 298 by 418, which leaves a pixel on each side for the label's
    // frame.
    m_preview->setPixmap(
        QPixmap::fromImage(Paper::labelPageImage(s, made, m_page->value() - 1, kPreviewPixelsPerMm)
                               .scaled(m_preview->size() - QSize(2, 2), Qt::KeepAspectRatio,
                                       Qt::SmoothTransformation)));
}

bool FormLabels::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Qt reports Shift+Tab as Backtab, but a Tab with Shift held is also taken as going back.
        // Returning true keeps the key from the editor, which would otherwise handle it as well.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            const bool back =
                key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
            focusNextPrevChild(!back);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Checks the path first, so a refused one fails before any page is made. Labels and sheet are read
// before the work starts, so the work itself touches no control.
void FormLabels::savePdf(const QString &path)
{
    Paper::throwIfRefused(path);
    const QList<Label> made = labels();
    const LabelSheet s = sheet();
    // The work holds path, made and s by reference, so this call must not return before the work
    // has ended. The inner function passes on the pages done and drops the second number, as the
    // total is given here.
    runInBackground(
        this, withoutAccessKeyMarks(m_savePdf->text()), Paper::pageCount(s, made.size()),
        [&](const std::function<void(int)> &pageDone) {
            Paper::savePdf(path, Paper::labelsPdf(s, made, [&](int done, int) { pageDone(done); }));
        });
}

void FormLabels::saveChart(const QString &path)
{
    Paper::throwIfRefused(path);
    const Paper::ChartTexts texts = Paper::ChartTexts::fromLines(m_languageLines);
    // The chart counts as a single step, and its work reports no progress in between.
    runInBackground(
        this, withoutAccessKeyMarks(m_chart->text()), 1,
        [&](const std::function<void(int)> &) { Paper::savePdf(path, Paper::chartPdf(texts)); });
}

void FormLabels::print()
{
    const QList<Label> made = labels();
    const LabelSheet s = sheet();
    Printing::Job job;
    job.pageMm = s.pageMm;
    job.pages = Paper::pageCount(s, made.size());
    // Borrows made and s from this method, so the job can be used only while print() is running.
    job.paintPage = [&](QPainter &painter, double dotsPerMm, int page) {
        Paper::paintLabelPage(painter, dotsPerMm, s, made, page);
    };
    // Printed to a file: the same PDF the save button writes, saved the same way (whole
    // or not at all, with the reason when it fails), which Qt's own file output is not.
    QString file;
    if (Printing::print(this, job, &file) == Printing::Outcome::ToFile)
        savePdf(file);
}

void FormLabels::askAndSavePdf()
{
    // text() returns a copy, so removing the mark for the dialog's title leaves the button's
    // access key in place. An empty path means that the user cancelled.
    const QString path = QFileDialog::getSaveFileName(this, m_savePdf->text().remove('&'),
                                                      QString(), QStringLiteral("PDF (*.pdf)"));
    if (!path.isEmpty())
        savePdf(path);
}

void FormLabels::askAndSaveChart()
{
    const QString path = QFileDialog::getSaveFileName(this, m_chart->text().remove('&'), QString(),
                                                      QStringLiteral("PDF (*.pdf)"));
    if (!path.isEmpty())
        saveChart(path);
}
