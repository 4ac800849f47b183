#include "FormCombinations.h"

#include "core/errors/Error.h"
#include "core/files/FileAccess.h"
#include "core/language/Language.h"
#include "core/language/LanguageFile.h"
#include "core/numbers/NumberText.h"
#include "core/numbers/ValueText.h"
#include "core/rules/ColourTable.h"
#include "core/rules/Resistor.h"
#include "core/rules/StandardValues.h"
#include "formats/TextLines.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Design.h"
#include "toolkit/FocusMarks.h"
#include "toolkit/HandlerGuard.h"
#include "toolkit/NetworkPicture.h"
#include "toolkit/WindowStyle.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <QWhatsThis>

using namespace vintoral;

Q_DECLARE_METATYPE(vintoral::Network)

namespace {

// An answer's item holds, beside its text, the network it is (a divider: its two legs)
// and how each part is drawn.
constexpr int kNetworkRole = Qt::UserRole;
constexpr int kTopRole = Qt::UserRole + 1;
constexpr int kBottomRole = Qt::UserRole + 2;
constexpr int kMargin = 4;

// The range the window starts with.
const QString kFirstFrom = QStringLiteral("10");
const QString kFirstTo = QStringLiteral("1M");

// Draws an answer: its text, wrapped to the list's width, and under it the network as a
// small schematic of its parts, each with its bands and value. An answer wider than the
// list is scrolled to, never cut.
class AnswerDelegate : public QStyledItemDelegate
{
public:
    AnswerDelegate(QObject *parent, std::function<NetworkPicture::Part(double)> partOf,
                   std::function<std::pair<QString, QString>()> ends)
        : QStyledItemDelegate(parent), m_partOf(std::move(partOf)), m_ends(std::move(ends))
    {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QSize picture = pictureSize(option, index);
        const QRect text = textRect(option, index);
        return {std::max(text.width(), picture.width()) + 2 * kMargin,
                text.height() + picture.height() + 3 * kMargin};
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        // The selected answer of the focused list is filled with the highlight; of a list
        // without the focus it is only framed by it, on the list's own base: the two differ
        // as much as the highlight and the base do.
        const auto *list = qobject_cast<const QAbstractItemView *>(option.widget);
        const bool focused = list && list->hasFocus();
        const bool selected = option.state & QStyle::State_Selected;
        const QColor highlight = option.palette.color(QPalette::Active, QPalette::Highlight);
        QColor ink = option.palette.color(QPalette::Active, QPalette::Text);
        if (selected && focused) {
            p->fillRect(option.rect, highlight);
            ink = option.palette.color(QPalette::Active, QPalette::HighlightedText);
        } else if (selected) {
            p->save();
            p->setPen(QPen(highlight, 2));
            p->setBrush(Qt::NoBrush);
            p->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
            p->restore();
        }
        p->save();
        p->setPen(ink);
        const QRect text = textRect(option, index).translated(option.rect.topLeft());
        p->drawText(text, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, o.text);
        p->restore();
        const QPoint at(option.rect.left() + kMargin, text.bottom() + 1 + kMargin);
        const NetworkPicture picture(option.fontMetrics, m_partOf);
        if (index.data(kTopRole).isValid()) {
            const auto [input, output] = m_ends();
            picture.drawDivider(*p, at, index.data(kTopRole).value<Network>(),
                                index.data(kBottomRole).value<Network>(), input, output, ink);
        } else if (index.data(kNetworkRole).isValid()) {
            picture.draw(*p, at, index.data(kNetworkRole).value<Network>(), ink);
        }
        // the keyboard's place: a dotted frame in the text's colour inside the answer
        if (focused && option.state & QStyle::State_HasFocus)
            drawFocusMark(*p, option.rect.adjusted(3, 3, -4, -4), ink);
    }

private:
    // The text wrapped to the list's width, from the item's top left.
    QRect textRect(const QStyleOptionViewItem &option, const QModelIndex &index) const
    {
        const int width = std::max(option.rect.width(), 200) - 2 * kMargin;
        const QString text = index.data(Qt::DisplayRole).toString();
        return option.fontMetrics
            .boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap | Qt::AlignLeft, text)
            .translated(kMargin, kMargin);
    }

    QSize pictureSize(const QStyleOptionViewItem &option, const QModelIndex &index) const
    {
        const NetworkPicture picture(option.fontMetrics, m_partOf);
        if (index.data(kTopRole).isValid()) {
            const auto [input, output] = m_ends();
            return picture.dividerSize(index.data(kTopRole).value<Network>(),
                                       index.data(kBottomRole).value<Network>(), input, output);
        }
        if (index.data(kNetworkRole).isValid())
            return picture.size(index.data(kNetworkRole).value<Network>());
        return {};
    }

    std::function<NetworkPicture::Part(double)> m_partOf;
    std::function<std::pair<QString, QString>()> m_ends;
};

} // namespace

FormCombinations::FormCombinations(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormCombinations"));
    m_pool.setMaxThreadCount(1);
    m_targetLabel = new QLabel(this);
    Target = named(new QLineEdit(this), "Target");
    m_targetLabel->setBuddy(Target);
    m_resistance = named(new QRadioButton(this), "ResistanceChoice");
    m_divider = named(new QRadioButton(this), "DividerChoice");
    m_seriesSource = named(new QRadioButton(this), "SeriesChoice");
    m_series = named(new QComboBox(this), "SeriesBox");
    for (StandardValues::Series s : StandardValues::kAll)
        m_series->addItem(StandardValues::nameOf(s), int(s));
    m_series->setCurrentIndex(m_series->findData(int(StandardValues::Series::E24)));
    // the series box's name for screen readers, as a label beside a control names it (the
    // caption beside it is the radio button's)
    m_seriesName = named(new QLabel(this), "SeriesName");
    m_seriesName->setBuddy(m_series);
    m_seriesName->setProperty("accessibleHidden", true);
    m_seriesName->hide();
    m_stockSource = named(new QRadioButton(this), "StockChoice");
    m_stockSource->setEnabled(false); // until a list is opened
    m_openStock = named(new QPushButton(this), "StockButton");
    m_openStock->setAutoDefault(false); // Return in the target searches, it opens nothing
    m_fromLabel = new QLabel(this);
    m_from = named(new QLineEdit(kFirstFrom, this), "FromEdit");
    m_toLabel = new QLabel(this);
    m_to = named(new QLineEdit(kFirstTo, this), "ToEdit");
    m_partsLabel = new QLabel(this);
    m_parts = named(new QSpinBox(this), "PartsBox");
    m_parts->setRange(1, CombinationSolver::kMostParts);
    m_parts->setValue(3);
    m_excludeLabel = new QLabel(this);
    m_exclude = named(new QLineEdit(this), "ExcludeEdit");
    // An empty field's caret is placed once now: the first caret move of a field is told to
    // screen readers, and told as Tab brings the focus into it (before the focus itself),
    // Orca takes it for the previous field's and names neither.
    m_exclude->setText(QStringLiteral(" "));
    m_exclude->clear();
    m_status = named(new QLabel(this), "SearchStatus");
    m_status->setWordWrap(true);
    Answers = named(new QListWidget(this), "Answers");
    Answers->setItemDelegate(new AnswerDelegate(
        Answers, [this](double ohms) { return partShown(ohms); },
        [this] {
            return std::pair{
                LanguageFile::captionIn(m_languageLines, LanguageFile::kDividerInput),
                LanguageFile::captionIn(m_languageLines, LanguageFile::kDividerOutput)};
        }));
    Answers->setWordWrap(true);
    Answers->setUniformItemSizes(false);
    Answers->setResizeMode(QListView::Adjust);
    Answers->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    Answers->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    Answers->setMinimumSize(520, 260);
    Answers->setTextElideMode(Qt::ElideNone);
    Answers->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_fromLabel->setBuddy(m_from);
    m_toLabel->setBuddy(m_to);
    m_partsLabel->setBuddy(m_parts);
    m_excludeLabel->setBuddy(m_exclude);

    auto *grid = new QGridLayout;
    int row = 0;
    grid->addWidget(m_targetLabel, row, 0);
    grid->addWidget(Target, row++, 1, 1, 3);
    grid->addWidget(m_resistance, row, 0, 1, 2);
    grid->addWidget(m_divider, row++, 2, 1, 2);
    grid->addWidget(m_seriesSource, row, 0);
    grid->addWidget(m_series, row, 1);
    grid->addWidget(m_stockSource, row, 2);
    grid->addWidget(m_openStock, row++, 3);
    grid->addWidget(m_fromLabel, row, 0);
    grid->addWidget(m_from, row, 1);
    grid->addWidget(m_toLabel, row, 2);
    grid->addWidget(m_to, row++, 3);
    grid->addWidget(m_partsLabel, row, 0);
    grid->addWidget(m_parts, row, 1);
    grid->addWidget(m_excludeLabel, row, 2);
    grid->addWidget(m_exclude, row++, 3);
    auto *all = new QVBoxLayout(this);
    all->addLayout(grid);
    all->addWidget(m_status);
    all->addWidget(Answers, 1);

    // two choices, each of its own: what is sought, and which parts
    auto *sought = new QButtonGroup(this);
    sought->addButton(m_resistance);
    sought->addButton(m_divider);
    auto *source = new QButtonGroup(this);
    source->addButton(m_seriesSource);
    source->addButton(m_stockSource);
    m_resistance->setChecked(true);
    m_seriesSource->setChecked(true);
    // what is asked at first: what the controls start with
    m_texts.from = kFirstFrom;
    m_texts.to = kFirstTo;
    m_texts.series = StandardValues::nameOf(StandardValues::Series::E24);
    m_texts.top = QString::number(kAnswersPerCount);
    markRadioFocusInTextColour(this);
    pressButtonsOnReturn(this);
    // what a search found is told a second after the user's last change, as the labels
    // window tells its count
    m_announcer = std::make_unique<ResultAnnouncer>(m_status);
    m_pause = new QTimer(this);
    m_pause->setObjectName(QStringLiteral("TellPause"));
    m_pause->setSingleShot(true);
    m_pause->setInterval(1000);
    connect(m_pause, &QTimer::timeout, this, [this] {
        m_tellWhenDone = true;
        tell();
    });
    // Shift+F1 on an answer shows its parts' values and colours, as a band's does
    Answers->installEventFilter(this);
    // a field left by Tab keeps its selection (its text is selected again as the keyboard
    // comes back): unselecting it as the focus moves on is told, and Orca then drops the
    // next field's name for "Text unselected"
    for (QLineEdit *field : {Target, m_from, m_to, m_exclude})
        field->installEventFilter(this);
    m_parts->installEventFilter(this);
    applyCaptions(Language());

    // what is asked follows each control as it changes; nothing is read back from them
    const auto asked = [this](auto change) {
        return [this, change](auto value) {
            change(m_texts, value);
            search();
        };
    };
    using Texts = vintoral::CombinationQuery::Texts;
    connect(Target, &QLineEdit::textChanged, this,
            asked([](Texts &t, const QString &text) { t.target = text.trimmed(); }));
    connect(Target, &QLineEdit::returnPressed, this, [this] { search(); });
    connect(m_from, &QLineEdit::textChanged, this,
            asked([](Texts &t, const QString &text) { t.from = text; }));
    connect(m_to, &QLineEdit::textChanged, this,
            asked([](Texts &t, const QString &text) { t.to = text; }));
    connect(m_exclude, &QLineEdit::textChanged, this,
            asked([](Texts &t, const QString &text) { t.excluded = ValueText::valueWords(text); }));
    connect(m_divider, &QRadioButton::toggled, this, [this](bool divider) {
        // a divider is of two or three parts
        const QSignalBlocker quiet(m_parts);
        m_parts->setRange(divider ? 2 : 1, divider ? CombinationSolver::kMostDividerParts
                                                   : CombinationSolver::kMostParts);
        m_parts->setValue(divider ? 2 : 3);
        m_texts.divider = divider;
        m_texts.parts = QString::number(divider ? 2 : 3);
        search();
    });
    connect(m_stockSource, &QRadioButton::toggled, this, [this](bool stock) {
        m_fromStock = stock;
        search();
    });
    connect(m_series, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_texts.series = StandardValues::nameOf(StandardValues::kAll[index]);
        nameSeriesBox();
        search();
    });
    connect(m_parts, &QSpinBox::valueChanged, this,
            asked([](Texts &t, int parts) { t.parts = QString::number(parts); }));
    connect(m_openStock, &QPushButton::clicked, this,
            guard(this, &FormCombinations::askForStockList));
}

bool FormCombinations::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut &&
        (qobject_cast<QLineEdit *>(watched) || watched == m_parts)) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            // the same focus change, but as a window's: the field ends its caret and keeps
            // its selection
            QFocusEvent kept(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QCoreApplication::sendEvent(watched, &kept);
            return true;
        }
    }
    // the list's first answer is its current and selected one from when it takes the focus
    if (watched == Answers && event->type() == QEvent::FocusIn && Answers->currentRow() < 0 &&
        Answers->count() > 0)
        Answers->setCurrentRow(0);
    if (watched == Answers && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::ShiftModifier &&
            Answers->currentItem()) {
            const QRect place = Answers->visualItemRect(Answers->currentItem());
            QWhatsThis::showText(Answers->viewport()->mapToGlobal(place.bottomLeft()),
                                 Answers->currentItem()->toolTip(), Answers);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The window opens on the value sought, whatever was pressed or pointed at to open it.
void FormCombinations::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Target->setFocus(Qt::ActiveWindowFocusReason);
}

void FormCombinations::hideEvent(QHideEvent *event)
{
    m_pause->stop(); // a hidden window tells nothing
    m_tellWhenDone = false;
    QDialog::hideEvent(event);
}

// What the user is told of the search: its answers' count once it is done, "Buscando…"
// while it runs, or what is wrong with what was asked. Only what changed is told, and
// nothing while the window is hidden.
void FormCombinations::tell()
{
    if (!m_tellWhenDone || !isVisible())
        return;
    const QString words =
        m_searching ? LanguageFile::captionIn(m_languageLines, LanguageFile::kCombineSearching)
                    : m_outcome;
    if (!m_searching)
        m_tellWhenDone = false;
    if (words.isEmpty() || words == m_told)
        return;
    m_announcer->tell(true, std::exchange(m_told, words), words, words);
}

FormCombinations::~FormCombinations()
{
    if (m_stop)
        m_stop->store(true);
    m_pool.waitForDone();
}

void FormCombinations::applyCaptions(const Language &lines)
{
    m_languageLines = lines.lines();
    const auto plain = [&](LanguageFile::Line n) {
        return withoutAccessKeyMarks(lines.caption(n));
    };
    setWindowTitle(plain(LanguageFile::kCombinationsTitle));
    m_targetLabel->setText(lines.caption(LanguageFile::kCombineTarget));
    m_resistance->setText(lines.caption(LanguageFile::kCombineResistance));
    m_divider->setText(lines.caption(LanguageFile::kCombineDivider));
    m_seriesSource->setText(lines.caption(LanguageFile::kCombineSeries));
    m_seriesCaption = plain(LanguageFile::kCombineSeries);
    nameSeriesBox();
    m_stockSource->setText(m_stockName.isEmpty() ? lines.caption(LanguageFile::kCombineStock)
                                                 : lines.caption(LanguageFile::kCombineStock) +
                                                       QStringLiteral(": ") + m_stockName);
    m_openStock->setText(lines.caption(LanguageFile::kCombineOpenStock));
    m_fromLabel->setText(lines.caption(LanguageFile::kLabelsFrom));
    m_toLabel->setText(lines.caption(LanguageFile::kLabelsTo));
    m_partsLabel->setText(lines.caption(LanguageFile::kCombineParts));
    m_excludeLabel->setText(lines.caption(LanguageFile::kCombineExclude));
    Answers->setAccessibleName(plain(LanguageFile::kCombineAnswers));
    search();
    fitCaptionsToScreen(this, lines.lines());
}

void FormCombinations::useStockList(const QString &path)
{
    const QString text = FileAccess::readList(path);
    PartValues::ofStock(text, ValueText::kLeastOhms,
                        ValueText::kMostOhms); // a bad line is told now, not at each search
    m_stockText = text;
    m_stockName = QFileInfo(path).fileName();
    m_stockSource->setEnabled(true);
    m_stockSource->setText(withoutAccessKeyMarks(LanguageFile::captionIn(
                               m_languageLines, LanguageFile::kCombineStock)) +
                           QStringLiteral(": ") + m_stockName);
    if (m_fromStock)
        search();
    else
        m_stockSource->setChecked(true); // which searches
}

void FormCombinations::askForStockList()
{
    const QString path = QFileDialog::getOpenFileName(this, m_openStock->text().remove('&'));
    if (!path.isEmpty())
        useStockList(path);
}

void FormCombinations::search()
{
    ++m_generation;
    if (m_stop)
        m_stop->store(true);
    Answers->clear();
    if (isVisible())
        m_pause->start(); // told once the user pauses
    m_tellWhenDone = false;
    m_searching = false;
    if (m_texts.target.isEmpty()) {
        m_status->clear();
        m_outcome.clear();
        emit searched();
        return;
    }
    std::optional<CombinationQuery> query;
    try {
        CombinationQuery::Texts texts = m_texts;
        if (m_fromStock) {
            texts.series.clear();
            texts.stock = [text = m_stockText] { return text; };
        }
        query.emplace(texts);
    } catch (const CombinationQuery::Problem &p) {
        showProblem(problemText(p));
        return;
    } catch (const Error &e) {
        showProblem(e.text());
        return;
    }
    m_status->setText(LanguageFile::captionIn(m_languageLines, LanguageFile::kCombineSearching));
    m_searching = true;
    m_tolerancePercent = query->parts().tolerancePercent;
    auto stop = std::make_shared<std::atomic<bool>>(false);
    m_stop = stop;
    std::shared_ptr<const CombinationSolver> solver =
        query->parts().ohms == m_solverParts ? m_solver : nullptr;
    const int generation = m_generation;
    m_pool.start([this, q = *query, solver, stop, generation]() mutable {
        CombinationQuery::Answers found;
        try {
            if (!solver)
                solver = std::make_shared<const CombinationSolver>(q.parts().ohms, stop.get());
            found = q.answersOf(*solver, stop.get());
        } catch (const std::exception &e) {
            // nothing leaves a worker: a search that fails (out of memory) is told as any
            // other problem
            if (!stop->load())
                QMetaObject::invokeMethod(
                    this,
                    [this, generation, what = QString::fromLocal8Bit(e.what())] {
                        if (generation == m_generation)
                            showProblem(what);
                    },
                    Qt::QueuedConnection);
            return;
        }
        if (stop->load())
            return;
        QMetaObject::invokeMethod(
            this,
            [this, solver, parts = q.parts().ohms, generation, found] {
                m_solver = solver;
                m_solverParts = parts;
                showAnswers(generation, found.networks, found.dividers);
            },
            Qt::QueuedConnection);
    });
}

// The series box is named by a label, as Orca reads a combo box, with the series chosen
// in it: Orca reads a Qt combo box's label, not its item ("Serie: E24 combo box").
void FormCombinations::nameSeriesBox()
{
    m_seriesName->setText(m_seriesCaption + QStringLiteral(": ") + m_texts.series);
}

// A problem with what was asked, in the window's language.
QString FormCombinations::problemText(const CombinationQuery::Problem &p) const
{
    using Field = CombinationQuery::Field;
    const auto caption = [&](int line) { return LanguageFile::captionIn(m_languageLines, line); };
    const QChar mark = NumberText::system().decimalSeparator();
    const auto marked = [mark](QString text) { return text.replace(QLatin1Char('.'), mark); };
    const QStringList &a = p.arguments();
    const LanguageFile::Line fieldLine = p.field() == Field::From ? LanguageFile::kLabelsFrom
                                         : p.field() == Field::To ? LanguageFile::kLabelsTo
                                         : p.field() == Field::Excluded
                                             ? LanguageFile::kCombineExclude
                                             : LanguageFile::kCombineTarget;
    const QString field = withoutAccessKeyMarks(caption(fieldLine));
    switch (p.kind()) {
    case PartsProblem::NotAValue:
        return caption(LanguageFile::kCombineNotAValue).arg(field, quoted(a.value(0), kWhole));
    case PartsProblem::NotAboveZero:
        return caption(LanguageFile::kCombineNotAboveZero).arg(field, quoted(a.value(0), kWhole));
    case PartsProblem::OutOfRange:
        return caption(LanguageFile::kCombineOutOfRange)
            .arg(field, quoted(a.value(0), kWhole),
                 marked(ValueText::ohmsText(ValueText::kLeastOhms)),
                 marked(ValueText::ohmsText(ValueText::kMostOhms)));
    case PartsProblem::RangeBackwards:
        return caption(LanguageFile::kCombineRangeBackwards)
            .arg(marked(a.value(0)), marked(a.value(1)));
    case PartsProblem::NoValueInRange:
        return a.value(0).isEmpty() ? caption(LanguageFile::kCombineStockEmpty)
                                          .arg(marked(a.value(1)), marked(a.value(2)))
                                    : caption(LanguageFile::kCombineSeriesEmpty)
                                          .arg(a.value(0), marked(a.value(1)), marked(a.value(2)));
    case PartsProblem::TooManyValues:
        return caption(LanguageFile::kCombineTooMany).arg(a.value(0), a.value(1));
    case PartsProblem::NothingLeft:
        return caption(LanguageFile::kCombineNothingLeft);
    case PartsProblem::BadRatio:
        return caption(LanguageFile::kCombineBadRatio).arg(quoted(a.value(0), kWhole));
    case PartsProblem::BadVoltages:
        return caption(LanguageFile::kCombineBadVoltages).arg(quoted(a.value(0), kWhole));
    }
    return p.text();
}

void FormCombinations::showProblem(const QString &problem)
{
    m_status->setText(problem);
    m_searching = false;
    m_outcome = problem;
    tell();
    emit searched();
}

QString FormCombinations::partsDescription(const QList<double> &parts, double tolerancePercent,
                                           QList<QList<int>> *bands) const
{
    QStringList said;
    QList<double> distinct = parts;
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    for (double ohms : distinct) {
        QList<int> codes;
        try {
            const Decimal value = ValueText::parse(ValueText::numberText(ohms));
            codes = Resistor::usualMarking(value, tolerancePercent).bands();
        } catch (const Error &) {
            // a value no bands mark: its value alone
        }
        QStringList names;
        for (int code : codes)
            names << LanguageFile::colourNameIn(m_languageLines, code);
        said << LanguageFile::captionIn(m_languageLines, LanguageFile::kCombineBands)
                    .arg(ValueText::ohmsText(ohms), names.join(QLatin1Char(' ')));
        *bands << codes;
    }
    return said.join(QStringLiteral(". "));
}

NetworkPicture::Part FormCombinations::partShown(double ohms) const
{
    auto found = m_partsShown.constFind(ohms);
    if (found != m_partsShown.cend())
        return *found;
    NetworkPicture::Part part;
    try {
        const Decimal value = ValueText::parse(ValueText::numberText(ohms));
        part.bands = Resistor::usualMarking(value, m_tolerancePercent).bands();
    } catch (const Error &) {
        // a value no bands mark: its value alone
    }
    part.value = ValueText::ohmsText(ohms).replace(QLatin1Char('.'),
                                                   NumberText::system().decimalSeparator());
    m_partsShown.insert(ohms, part);
    return part;
}

void FormCombinations::showAnswers(int generation, const QList<QList<Combination>> &networks,
                                   const QList<QList<Division>> &dividers)
{
    if (generation != m_generation)
        return;
    m_partsShown.clear();
    const QStringList &lines = m_languageLines;
    const auto caption = [&](int n) { return LanguageFile::captionIn(lines, n); };
    // numbers with the main window's decimal mark, the one its result line uses
    const QChar mark = NumberText::system().decimalSeparator();
    const auto marked = [mark](QString text) { return text.replace(QLatin1Char('.'), mark); };
    const auto shortened = &CombinationQuery::shortened;
    const auto percent = [&](double e) { return marked(CombinationQuery::errorPercentText(e)); };
    const auto ohms = [&](double v) { return marked(ValueText::ohmsText(shortened(v))); };
    const auto number = [&](double v) { return marked(ValueText::numberText(shortened(v))); };
    const auto add = [&](const QString &text, const QList<double> &parts) {
        QList<QList<int>> bands;
        const QString partsSaid = partsDescription(parts, m_tolerancePercent, &bands);
        auto *item = new QListWidgetItem(text, Answers);
        item->setData(Qt::AccessibleTextRole, text + QStringLiteral(" ") + partsSaid);
        item->setToolTip(partsSaid);
        return item;
    };
    for (qsizetype i = 0; i < networks.size(); ++i) {
        if (networks[i].isEmpty())
            new QListWidgetItem(caption(LanguageFile::kCombineNone).arg(i + 1), Answers);
        for (const Combination &c : networks[i]) {
            const bool onePart = c.network.kind() == Network::Kind::Part;
            const QString text =
                onePart ? caption(LanguageFile::kOnePartAnswer)
                              .arg(i + 1)
                              .arg(ohms(c.ohms), percent(c.error), ohms(c.minOhms), ohms(c.maxOhms))
                        : caption(LanguageFile::kCombineAnswer)
                              .arg(i + 1)
                              .arg(marked(c.network.text()), ohms(c.ohms), percent(c.error),
                                   ohms(c.minOhms), ohms(c.maxOhms));
            add(text, c.network.parts())->setData(kNetworkRole, QVariant::fromValue(c.network));
        }
    }
    for (qsizetype i = 0; i < dividers.size(); ++i) {
        if (dividers[i].isEmpty())
            new QListWidgetItem(caption(LanguageFile::kCombineNone).arg(i + 2), Answers);
        for (const Division &d : dividers[i]) {
            QList<double> parts = d.top.parts() + d.bottom.parts();
            std::sort(parts.begin(), parts.end());
            QListWidgetItem *item =
                add(caption(LanguageFile::kDividerAnswer)
                        .arg(i + 2)
                        .arg(marked(d.top.text()), marked(d.bottom.text()), number(d.ratio),
                             percent(d.error), ohms(d.totalOhms), number(d.ratioMin),
                             number(d.ratioMax)),
                    parts);
            item->setData(kTopRole, QVariant::fromValue(d.top));
            item->setData(kBottomRole, QVariant::fromValue(d.bottom));
        }
    }
    // the count, shown and told; the first answer is the list's current one only while the
    // list has the focus (it would report the focus too), else from when it takes it
    int found = 0;
    for (const auto &count : networks)
        found += int(count.size());
    for (const auto &count : dividers)
        found += int(count.size());
    m_outcome = caption(LanguageFile::kCombineCount).arg(found);
    m_status->setText(m_outcome);
    m_searching = false;
    if (Answers->count() > 0 && Answers->hasFocus())
        Answers->setCurrentRow(0);
    tell();
    emit searched();
}
