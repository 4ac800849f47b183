#include "Unit2.h"
#include "ui_Unit2.h"

#include "core/language/Language.h"
#include "core/language/LanguageFile.h"
#include "core/rules/ColourTable.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Design.h"
#include "toolkit/HandlerGuard.h"
#include "toolkit/Shape.h"
#include "toolkit/SpeedButton.h"
#include "toolkit/TextColours.h"
#include "toolkit/WindowStyle.h"

#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QStyle>

#include <algorithm>

using namespace vintoral;

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    layOutAsDesigned(this, {104, 266}, {603, 155});
    for (int row = 1; row <= kPinkRow; ++row) {
        const ColourRow &colour = pickerRow(row);
        swatch(row)->setLook(colour.look);
        QPalette pal = rowLabel(row)->palette();
        pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(96, 96, 96));
        rowLabel(row)->setPalette(pal);
        // the name lies on its swatch, or for "no band" on the hatch over the face
        const bool solid = colour.look.fill == Fill::Solid;
        setDesignedTextColour(rowLabel(row), colour.whiteText ? Qt::white : Qt::black,
                              solid ? QColor::fromRgb(colour.look.rgb) : QColor());
    }
    // Screen readers hear the rows as one list, a list item a row: its button, named by
    // its colour (the swatch and the name under it would say each row twice more).
    QList<QAbstractButton *> rows;
    for (int row = 1; row <= kPinkRow; ++row) {
        rows << rowButton(row);
        swatch(row)->setProperty("accessibleHidden", true);
        rowLabel(row)->setProperty("accessibleHidden", true);
    }
    m_list = new AccessibleSet(QAccessible::List, rows);
    nameForScreenReaders();
    // The rows' click areas, each by its row (pink, row 14, on five and six bands only).
    // (No button group: it would take the arrow keys the palette handles itself.)
    for (int row = 1; row <= kPinkRow; ++row)
        connect(rowButton(row), &QAbstractButton::clicked, this,
                [this, row] { guarded([&] { pick(row); }); });
}

TForm2::~TForm2() = default;

Shape *TForm2::swatch(int row) const
{
    Shape *const swatches[kPinkRow] = {
        ui->Shape1, ui->Shape2, ui->Shape3,  ui->Shape4,  ui->Shape5,  ui->Shape6,  ui->Shape7,
        ui->Shape8, ui->Shape9, ui->Shape10, ui->Shape11, ui->Shape12, ui->Shape13, ui->Shape14};
    return swatches[row - 1];
}

QLabel *TForm2::rowLabel(int row) const
{
    QLabel *const labels[kPinkRow] = {
        ui->Label1, ui->Label2, ui->Label3,  ui->Label4,  ui->Label5,  ui->Label6,  ui->Label7,
        ui->Label8, ui->Label9, ui->Label10, ui->Label11, ui->Label12, ui->Label13, ui->Label14};
    return labels[row - 1];
}

SpeedButton *TForm2::rowButton(int row) const
{
    SpeedButton *const buttons[kPinkRow] = {ui->SpeedButton1,  ui->SpeedButton2,  ui->SpeedButton3,
                                            ui->SpeedButton4,  ui->SpeedButton5,  ui->SpeedButton6,
                                            ui->SpeedButton7,  ui->SpeedButton8,  ui->SpeedButton9,
                                            ui->SpeedButton10, ui->SpeedButton11, ui->SpeedButton12,
                                            ui->SpeedButton13, ui->SpeedButton14};
    return buttons[row - 1];
}

QList<int> TForm2::pickableRows() const
{
    QList<int> rows;
    for (int row = 1; row <= kPinkRow; ++row) {
        if (rowButton(row)->isEnabled() && !rowButton(row)->isHidden())
            rows << row;
    }
    return rows;
}

// Up, Down, Home and End move between the rows that can be picked, and a letter to the
// next one whose colour's name starts with it (again and again through all of them, as in
// a list); Space or Return on a row picks it as a click does (the row's own keys); Escape
// closes without a pick.
void TForm2::keyPressEvent(QKeyEvent *event)
{
    const QList<int> rows = pickableRows();
    int at = -1;
    for (int i = 0; i < rows.size(); ++i) {
        if (rowButton(rows[i]) == focusWidget())
            at = i;
    }
    int to = -1;
    switch (event->key()) {
    case Qt::Key_Escape:
        reject();
        return;
    case Qt::Key_Up:
        to = at > 0 ? at - 1 : 0;
        break;
    case Qt::Key_Down:
        to = at >= 0 ? std::min(at + 1, int(rows.size()) - 1) : 0;
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = int(rows.size()) - 1;
        break;
    default:
        to = rowStartingWith(rows, at, event);
        if (to < 0) {
            QDialog::keyPressEvent(event);
            return;
        }
        break;
    }
    if (to >= 0 && to < rows.size())
        rowButton(rows[to])->setFocus(Qt::OtherFocusReason);
    event->accept();
}

int TForm2::rowStartingWith(const QList<int> &rows, int at, const QKeyEvent *event) const
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return -1;
    // compared without case or accents: "a" finds "Amarillo", "e" finds "Étain"
    const auto bare = [](const QString &text) {
        QString letters;
        for (const QChar c : text.normalized(QString::NormalizationForm_D))
            if (c.isLetterOrNumber())
                letters += c.toCaseFolded();
        return letters;
    };
    const QString typed = bare(event->text());
    if (typed.size() != 1)
        return -1;
    for (int step = 1; step <= rows.size(); ++step) {
        const int i = (std::max(at, -1) + step) % int(rows.size());
        if (bare(rowLabel(rows[i])->text()).startsWith(typed))
            return i;
    }
    return -1;
}

void TForm2::nameForScreenReaders()
{
    m_list->setName(windowTitle());
    for (int row = 1; row <= kPinkRow; ++row) {
        if (rowButton(row)->accessibleName() != rowLabel(row)->text())
            rowButton(row)->setAccessibleName(rowLabel(row)->text());
    }
}

void TForm2::prepare(int band, int bands, std::optional<int> currentCode, bool keyboard)
{
    Q_ASSERT(band >= 1 && band <= bands && bands <= 6);
    m_band = band;
    m_bands = bands;
    m_current = currentCode;
    m_keyboard = keyboard;
}

// Laid out afresh at every opening for the band mode it was prepared for: the designed
// thirteen rows for four bands; with five or six, pink below them and only the rows
// that mean something for the band being picked enabled.
void TForm2::showEvent(QShowEvent *event)
{
    m_chosen.reset();
    const bool pinkShown = m_bands != 4;
    setFixedSize(104, pinkShown ? 286 : 266);
    for (QWidget *w :
         {static_cast<QWidget *>(swatch(kPinkRow)), static_cast<QWidget *>(rowLabel(kPinkRow)),
          static_cast<QWidget *>(rowButton(kPinkRow))})
        w->setVisible(pinkShown);
    for (int row = 1; row <= kPinkRow; ++row) {
        const bool meaningful =
            !pinkShown || meansSomething(roleOfBand(m_bands, m_band), pickerRow(row).code);
        rowButton(row)->setEnabled(meaningful);
        rowLabel(row)->setEnabled(meaningful);
        // a colour that means nothing here is shown faded, its name grey
        if (meaningful) {
            swatch(row)->setGraphicsEffect(nullptr);
        } else if (!swatch(row)->graphicsEffect()) {
            auto *faded = new QGraphicsOpacityEffect(swatch(row));
            faded->setOpacity(0.25);
            swatch(row)->setGraphicsEffect(faded);
        }
        rowButton(row)->setFocusFrameShown(m_keyboard);
    }
    // the focus starts on the band's own colour, selected in the list, or on the first
    // row when it has none
    const QList<int> rows = pickableRows();
    int start = rows.isEmpty() ? 1 : rows.front();
    m_list->setSelected(nullptr);
    for (int row : rows) {
        if (pickerRow(row).code == m_current) {
            start = row;
            m_list->setSelected(rowButton(row));
        }
    }
    rowButton(start)->setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

void TForm2::applyCaptions(const Language &lines)
{
    setWindowTitle(lines.line(LanguageFile::kPaletteTitle));
    for (int row = 1; row <= kPickerRows; ++row)
        rowLabel(row)->setText(withoutAccessKeyMarks(
            lines.line(LanguageFile::captionLineOfCode(pickerRow(row).code))));
    rowLabel(kPinkRow)->setText(
        withoutAccessKeyMarks(lines.caption(LanguageFile::captionLineOfCode(kPink))));
    nameForScreenReaders();
    // on a dark face the "no band" name reads on the face, not across its hatch lines
    const int noBand = pickerRowOfCode(kNoBandPicked);
    QLabel *label = rowLabel(noBand);
    QRect text =
        QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                            label->fontMetrics().boundingRect(label->text()).size() + QSize(6, 2),
                            label->contentsRect());
    text.translate(label->mapTo(this, QPoint()) - swatch(noBand)->mapTo(this, QPoint()));
    swatch(noBand)->setKeptClearOnDark(text);
    fitCaptionsToScreen(this, lines.lines());
}

// Closes with this row's colour chosen.
void TForm2::pick(int row)
{
    m_chosen = pickerRow(row).code;
    accept();
}
