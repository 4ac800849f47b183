#include "Unit2.h"

#include "Unit1.h"
#include "core/ColourTable.h"
#include "core/NumberText.h"
#include "core/PickedBands.h"
#include "toolkit/Design.h"
#include "toolkit/HandlerGuard.h"

#include <QKeyEvent>

using namespace vintoral;

TForm2 *Form2 = nullptr;

namespace {

// The bands picked so far; lives for the whole run, cleared by FormCreate.
PickedBands &datos()
{
    static PickedBands bands;
    return bands;
}

} // namespace

TForm2::TForm2(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setupUi(this);
    layOutAsDesigned(this, {104, 266}, {603, 155});
    for (int row = 1; row <= kPickerRows; ++row) {
        const ColourRow &colour = pickerRow(row);
        swatch(row)->setLook(colour.look);
        QPalette pal = rowLabel(row)->palette();
        pal.setColor(QPalette::WindowText, colour.whiteText ? Qt::white : Qt::black);
        rowLabel(row)->setPalette(pal);
    }
    nameForScreenReaders();
    using Handler = void (TForm2::*)();
    static constexpr Handler handlers[kPickerRows] = {
        &TForm2::SpeedButton1Click,  &TForm2::SpeedButton2Click,  &TForm2::SpeedButton3Click,
        &TForm2::SpeedButton4Click,  &TForm2::SpeedButton5Click,  &TForm2::SpeedButton6Click,
        &TForm2::SpeedButton7Click,  &TForm2::SpeedButton8Click,  &TForm2::SpeedButton9Click,
        &TForm2::SpeedButton10Click, &TForm2::SpeedButton11Click, &TForm2::SpeedButton12Click,
        &TForm2::SpeedButton13Click};
    for (int row = 1; row <= kPickerRows; ++row)
        connect(rowButton(row), &QAbstractButton::clicked, this, guard(this, handlers[row - 1]));
}

Shape *TForm2::swatch(int row) const
{
    Shape *const swatches[kPickerRows] = {Shape1, Shape2, Shape3,  Shape4,  Shape5,  Shape6, Shape7,
                                          Shape8, Shape9, Shape10, Shape11, Shape12, Shape13};
    return swatches[row - 1];
}

QLabel *TForm2::rowLabel(int row) const
{
    QLabel *const labels[kPickerRows] = {Label1, Label2, Label3,  Label4,  Label5,  Label6, Label7,
                                         Label8, Label9, Label10, Label11, Label12, Label13};
    return labels[row - 1];
}

SpeedButton *TForm2::rowButton(int row) const
{
    SpeedButton *const buttons[kPickerRows] = {
        SpeedButton1,  SpeedButton2,  SpeedButton3, SpeedButton4, SpeedButton5,
        SpeedButton6,  SpeedButton7,  SpeedButton8, SpeedButton9, SpeedButton10,
        SpeedButton11, SpeedButton12, SpeedButton13};
    return buttons[row - 1];
}

// The palette has no keyboard operation of its own: a pick is how it closes, so Escape
// does not dismiss it as it would a dialog.
void TForm2::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm2::nameForScreenReaders()
{
    for (int row = 1; row <= kPickerRows; ++row)
        rowButton(row)->setAccessibleName(rowLabel(row)->text());
}

void TForm2::FormCreate()
{
    borrardatos();
}

void TForm2::borrardatos()
{
    datos().borrardatos();
}

void TForm2::mostrarvalor(int band, int code, double multiplier)
{
    Form1->Label2->setText(datos().mostrarvalor(band, code, multiplier));
}

// Paints the band named in Edit2 like this row's swatch, shows the value, closes.
void TForm2::pick(int row, double multiplier)
{
    const Shape *source = swatch(row);
    for (int n = 1; n <= 4; ++n) {
        if (Form1->Edit2->text() == QString::number(n))
            Form1->band(n)->setBrushColor(source->brushColor());
    }
    for (int n = 1; n <= 4; ++n) {
        if (Form1->Edit2->text() == QString::number(n))
            Form1->band(n)->setBrushStyle(source->brushStyle());
    }
    mostrarvalor(parseInteger(Form1->Edit2->text()), pickerRow(row).code, multiplier);
    accept();
}

void TForm2::SpeedButton1Click()
{
    pick(1, pickerRow(1).multiplier);
}

void TForm2::SpeedButton2Click()
{
    pick(2, pickerRow(2).multiplier);
}

void TForm2::SpeedButton3Click()
{
    pick(3, pickerRow(3).multiplier);
}

void TForm2::SpeedButton4Click()
{
    pick(4, pickerRow(4).multiplier);
}

void TForm2::SpeedButton5Click()
{
    pick(5, pickerRow(5).multiplier);
}

void TForm2::SpeedButton6Click()
{
    pick(6, pickerRow(6).multiplier);
}

void TForm2::SpeedButton7Click()
{
    pick(7, pickerRow(7).multiplier);
}

void TForm2::SpeedButton8Click()
{
    pick(8, pickerRow(8).multiplier);
}

void TForm2::SpeedButton9Click()
{
    pick(9, pickerRow(9).multiplier);
}

void TForm2::SpeedButton10Click()
{
    pick(10, pickerRow(10).multiplier);
}

void TForm2::SpeedButton11Click()
{
    pick(11, pickerRow(11).multiplier);
}

void TForm2::SpeedButton12Click()
{
    pick(12, pickerRow(12).multiplier);
}

// No band multiplies by 1 in band 3 and counts as a 0 digit elsewhere.
void TForm2::SpeedButton13Click()
{
    pick(13, Form1->Edit2->text() == QLatin1String("3") ? 1.0 : 0.0);
}
