#include "FormCombinations.h"

#include "core/errors/Error.h"
#include "core/files/FileAccess.h"
#include "core/language/Language.h"
#include "core/language/LanguageFile.h"
#include "core/numbers/ValueText.h"
#include "core/rules/ColourTable.h"
#include "core/rules/Resistor.h"
#include "core/rules/StandardValues.h"
#include "formats/TextLines.h"
#include "toolkit/Design.h"
#include "toolkit/FocusMarks.h"
#include "toolkit/HandlerGuard.h"
#include "toolkit/WindowStyle.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

using namespace vintoral;

namespace {

// An answer's item holds, beside its text, each part's value and band colours.
constexpr int kPartTextsRole = Qt::UserRole;
constexpr int kPartBandsRole = Qt::UserRole + 1;

// Draws an answer: its text on the first line, each part it uses on the second, as a
// small resistor with its bands and its value beside it.
class AnswerDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QSize text = QStyledItemDelegate::sizeHint(option, index);
        const int line = option.fontMetrics.height();
        return {text.width(), text.height() + line + 4};
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem top = option;
        const int line = option.fontMetrics.height();
        top.rect.setHeight(option.rect.height() - line - 4);
        // the selection's background behind the parts too
        if (option.state & QStyle::State_Selected)
            p->fillRect(option.rect, option.palette.highlight());
        QStyledItemDelegate::paint(p, top, index);
        const QStringList texts = index.data(kPartTextsRole).toStringList();
        const QVariantList bands = index.data(kPartBandsRole).toList();
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        int x = option.rect.left() + 8;
        const int y = option.rect.bottom() - line - 1;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const QVariantList codes = bands.value(i).toList();
            if (!codes.isEmpty()) {
                const QRectF body(x, y + line * 0.15, 14.0 + 7.0 * codes.size(), line * 0.7);
                p->setPen(QPen(QColor(0x60, 0x50, 0x40), 1));
                p->setBrush(QColor(0xE8, 0xD3, 0xA8));
                p->drawRoundedRect(body, 3, 3);
                double bx = body.left() + 6;
                for (const QVariant &c : codes) {
                    const BandLook look = lookOfCode(c.toInt());
                    p->fillRect(QRectF(bx, body.top() + 0.5, 4, body.height() - 1),
                                QColor::fromRgb(look.rgb));
                    bx += 7;
                }
                x = int(body.right()) + 4;
            }
            p->setPen(option.palette.color(option.state & QStyle::State_Selected
                                               ? QPalette::HighlightedText
                                               : QPalette::Text));
            const QRect textBox(x, y, option.fontMetrics.horizontalAdvance(texts[i]) + 2, line);
            p->drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, texts[i]);
            x = textBox.right() + 14;
        }
        p->restore();
    }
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
    m_stockSource = named(new QRadioButton(this), "StockChoice");
    m_stockSource->setEnabled(false); // until a list is opened
    m_openStock = named(new QPushButton(this), "StockButton");
    m_openStock->setAutoDefault(false); // Return in the target searches, it opens nothing
    m_fromLabel = new QLabel(this);
    m_from = named(new QLineEdit(QStringLiteral("10"), this), "FromEdit");
    m_toLabel = new QLabel(this);
    m_to = named(new QLineEdit(QStringLiteral("1M"), this), "ToEdit");
    m_partsLabel = new QLabel(this);
    m_parts = named(new QSpinBox(this), "PartsBox");
    m_parts->setRange(1, CombinationSolver::kMostParts);
    m_parts->setValue(3);
    m_excludeLabel = new QLabel(this);
    m_exclude = named(new QLineEdit(this), "ExcludeEdit");
    m_status = named(new QLabel(this), "SearchStatus");
    m_status->setWordWrap(true);
    Answers = named(new QListWidget(this), "Answers");
    Answers->setItemDelegate(new AnswerDelegate(Answers));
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
    markRadioFocusInTextColour(this);
    applyCaptions(Language());

    // what is asked follows each control as it changes; nothing is read back from them
    m_texts.from = m_from->text();
    m_texts.to = m_to->text();
    m_texts.series = StandardValues::nameOf(StandardValues::Series::E24);
    m_texts.top = QString::number(kAnswersPerCount);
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
        search();
    });
    connect(m_parts, &QSpinBox::valueChanged, this,
            asked([](Texts &t, int parts) { t.parts = QString::number(parts); }));
    connect(m_openStock, &QPushButton::clicked, this,
            guard(this, &FormCombinations::askForStockList));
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
    const auto plain = [&](int n) { return withoutAccessKeyMarks(lines.caption(n)); };
    setWindowTitle(plain(LanguageFile::kCombinationsTitle));
    m_targetLabel->setText(lines.caption(LanguageFile::kCombineTarget));
    m_resistance->setText(lines.caption(LanguageFile::kCombineResistance));
    m_divider->setText(lines.caption(LanguageFile::kCombineDivider));
    m_seriesSource->setText(lines.caption(LanguageFile::kCombineSeries));
    m_series->setAccessibleDescription(plain(LanguageFile::kCombineSeries));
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
    const FileAccess::ReadResult file = FileAccess::readFile(path, FileAccess::kSmallFileLimit);
    if (file.status != FileAccess::ReadResult::Ok)
        throw fileError("Cannot open", path, file.reason);
    const QString text = decodeList(file.bytes);
    PartValues::ofStock(text, ValueText::kLeastOhms,
                        ValueText::kMostOhms); // a bad line is told now, not at each search
    m_stockText = text;
    m_stockName = QFileInfo(path).fileName();
    m_stockSource->setEnabled(true);
    Language shown;
    shown.show(m_languageLines);
    m_stockSource->setText(withoutAccessKeyMarks(shown.caption(LanguageFile::kCombineStock)) +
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
    if (m_texts.target.isEmpty()) {
        m_status->clear();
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
    } catch (const Error &e) {
        showProblem(e.text());
        return;
    }
    Language shown;
    shown.show(m_languageLines);
    m_status->setText(shown.caption(LanguageFile::kCombineSearching));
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

void FormCombinations::showProblem(const QString &problem)
{
    m_status->setText(problem);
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

void FormCombinations::showAnswers(int generation, const QList<QList<Combination>> &networks,
                                   const QList<QList<Division>> &dividers)
{
    if (generation != m_generation)
        return;
    const QStringList &lines = m_languageLines;
    const auto caption = [&](int n) { return LanguageFile::captionIn(lines, n); };
    const auto add = [&](const QString &text, const QList<double> &parts) {
        QList<QList<int>> bands;
        const QString partsSaid = partsDescription(parts, m_tolerancePercent, &bands);
        auto *item = new QListWidgetItem(text, Answers);
        QStringList texts;
        QVariantList bandList;
        QList<double> distinct = parts;
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        for (qsizetype i = 0; i < distinct.size(); ++i) {
            texts << ValueText::ohmsText(distinct[i]);
            QVariantList codes;
            for (int c : bands.value(i))
                codes << c;
            bandList << QVariant(codes);
        }
        item->setData(kPartTextsRole, texts);
        item->setData(kPartBandsRole, bandList);
        item->setData(Qt::AccessibleTextRole, text + QStringLiteral(" ") + partsSaid);
        item->setToolTip(partsSaid);
    };
    const auto shortened = &CombinationQuery::shortened;
    const auto percent = &CombinationQuery::errorPercentText;
    const auto ohms = [&](double v) { return ValueText::ohmsText(shortened(v)); };
    for (qsizetype i = 0; i < networks.size(); ++i) {
        if (networks[i].isEmpty())
            new QListWidgetItem(caption(LanguageFile::kCombineNone).arg(i + 1), Answers);
        for (const Combination &c : networks[i])
            add(caption(LanguageFile::kCombineAnswer)
                    .arg(i + 1)
                    .arg(c.network.text(), ohms(c.ohms), percent(c.error), ohms(c.minOhms),
                         ohms(c.maxOhms)),
                c.network.parts());
    }
    for (qsizetype i = 0; i < dividers.size(); ++i) {
        if (dividers[i].isEmpty())
            new QListWidgetItem(caption(LanguageFile::kCombineNone).arg(i + 2), Answers);
        for (const Division &d : dividers[i]) {
            QList<double> parts = d.top.parts() + d.bottom.parts();
            std::sort(parts.begin(), parts.end());
            add(caption(LanguageFile::kDividerAnswer)
                    .arg(i + 2)
                    .arg(d.top.text(), d.bottom.text(), ValueText::numberText(shortened(d.ratio)),
                         percent(d.error), ohms(d.totalOhms),
                         ValueText::numberText(shortened(d.ratioMin)),
                         ValueText::numberText(shortened(d.ratioMax))),
                parts);
        }
    }
    m_status->clear();
    if (Answers->count() > 0)
        Answers->setCurrentRow(0);
    emit searched();
}
