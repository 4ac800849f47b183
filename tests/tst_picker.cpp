/*
 * Drives the program's two forms with mouse clicks and key presses and checks the colour palette,
 * Form2, together with what a pick does to Form1's bands and result line. Each test depends on
 * setUp having started the program. Tests that inspect the open palette register a handler through
 * onNextModal and then click a band's button on Form1; the others go through pickColour with a
 * band and a row. The palette's own look is read from a rendered image of Form2. The process runs
 * under a German locale, which fixes the decimal mark the last test expects.
 */
#include "ProgramFixture.h"

#include "core/rules/ColourTable.h"
#include "forms/Unit2.h"
#include "toolkit/Shape.h"

using namespace vintoral;

class TestPicker : public ProgramTest
{
    Q_OBJECT
protected:
    void setUp() override;

private slots:
    void borderlessModalPalette();
    void escapeClosesWithoutAPick();
    void rowsShowTheirColours_data();
    void rowsShowTheirColours();
    void rowPaintsOnlyTheChosenBand_data();
    void rowPaintsOnlyTheChosenBand();
    void noBandRow_data();
    void noBandRow();
    void noBandThenColourIsSolidAgain();
    void decimalCommaInTheResult();
};

void TestPicker::setUp()
{
    QVERIFY(startProgram());
}

void TestPicker::borderlessModalPalette()
{
    QVERIFY(Form2->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(Form2->size(), QSize(104, 266));
    QCOMPARE(Form2->pos(), QPoint(603, 155));
    QCOMPARE(Form2->windowTitle(), "Colores");
    bool modal = false;
    // The handler has to be registered before the click that opens the palette, because it does
    // its work while the palette is up: it notes the modal state and clicks a row, which closes it
    // again. The flag behind seen proves that the handler ran at all; without that check a palette
    // that never opened would show up only as modal being false.
    auto seen = onNextModal([&](QWidget *) {
        modal = Form2->isModal();
        QTest::mouseClick(control<SpeedButton>(Form2, "SpeedButton1"), Qt::LeftButton);
    });
    QTest::mouseClick(control<SpeedButton>(Form1, "SpeedButton1"), Qt::LeftButton);
    QVERIFY(*seen);
    QVERIFY(modal);
}

// No cancel, no close box, no keys: a pick is how the palette closes.
// Escape closes the palette without a pick: bands, result and picked data stay as they
// were (no keyboard trap).
void TestPicker::escapeClosesWithoutAPick()
{
    QVERIFY(pickColour(1, 3)); // red: 20 ohms
    bool closed = false;
    auto seen = onNextModal([&](QWidget *) {
        QTest::keyClick(Form2, Qt::Key_Escape);
        // Visibility is noted inside the handler, right after the key, so that it is Escape and
        // nothing later that accounts for the closing.
        closed = !Form2->isVisible();
    });
    QTest::mouseClick(control<SpeedButton>(Form1, "SpeedButton2"), Qt::LeftButton);
    QVERIFY(*seen);
    QVERIFY(closed);
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), "20 ohms");
    QCOMPARE(control<Shape>(Form1, "Shape1")->brushColor(), QColor(255, 0, 0));
    QCOMPARE(control<Shape>(Form1, "Shape2")->brushStyle(), Fill::BackwardDiagonal);
    QVERIFY(pickColour(2, 8)); // the picked data were kept: 27, not 07
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), "27 ohms");
}

void TestPicker::rowsShowTheirColours_data()
{
    QTest::addColumn<int>("row");
    // Rows count from 1, and the last one, kPickerRows, is included.
    for (int row = 1; row <= kPickerRows; ++row)
        QTest::newRow(pickerRow(row).name) << row;
}

// The palette as the user sees it: the swatch's colour beside the label, the label's
// text in the row's contrast colour, the designed name.
void TestPicker::rowsShowTheirColours()
{
    QFETCH(int, row);
    const ColourRow &colour = pickerRow(row);
    // The image is rendered from the widget itself, so the palette need not be open on the screen.
    const QImage img = Form2->grab().toImage();
    const QRect swatch = pickerSwatch(row)->geometry();
    QCOMPARE(pickerRowLabel(row)->text(), QString::fromLatin1(colour.name));
    const QPoint inside = swatch.topLeft() + QPoint(3, 3);
    if (colour.look.fill == Fill::Solid) {
        QCOMPARE(img.pixelColor(inside), QColor::fromRgb(colour.look.rgb));
    } else {
        // white lines over the window's own background
        int white = 0, ground = 0;
        // Eight neighbouring pixels, x from 2 to 9, are counted along one line. A hatch with one
        // white line every eight pixels gives 1 white and 7 ground wherever the pattern starts.
        for (int x = 2; x < 10; ++x)
            (img.pixelColor(swatch.left() + x, swatch.top() + 2) == Qt::white ? white : ground)++;
        QCOMPARE(white, 1);
        QCOMPARE(ground, 7);
    }
    // the label's text: some pixels in the contrast colour
    const QColor text = colour.whiteText ? Qt::white : Qt::black;
    const QRect label = pickerRowLabel(row)->geometry();
    int hits = 0;
    // QRect's bottom and right are the last pixels inside, hence the <=. Smoothed letter edges are
    // neither black nor white, so a grey within 60 of the text's colour counts as a hit.
    for (int y = label.top(); y <= label.bottom(); ++y)
        for (int x = label.left(); x <= label.right(); ++x)
            hits += qAbs(qGray(img.pixel(x, y)) - qGray(text.rgb())) < 60;
    QVERIFY2(hits > 10, qPrintable(QString::number(hits)));
    QCOMPARE(pickerRowLabel(row)->font().bold(), true);
}

void TestPicker::rowPaintsOnlyTheChosenBand_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("row");
    for (int band = 1; band <= 4; ++band)
        for (int row : {1, 5, 10, 11, 12})
            QTest::addRow("band %d, %s", band, pickerRow(row).name) << band << row;
}

void TestPicker::rowPaintsOnlyTheChosenBand()
{
    QFETCH(int, band);
    QFETCH(int, row);
    QVERIFY(pickColour(band, row));
    for (int n = 1; n <= 4; ++n) {
        if (n == band) {
            QCOMPARE(Form1->band(n)->brushColor(), QColor::fromRgb(pickerRow(row).look.rgb));
            QCOMPARE(Form1->band(n)->brushStyle(), Fill::Solid);
        } else {
            // Holds only if the other three bands are still unpicked, so this test needs a fresh
            // start.
            QCOMPARE(Form1->band(n)->brushStyle(), Fill::BackwardDiagonal);
        }
    }
    QVERIFY(!Form2->isVisible());
}

void TestPicker::noBandRow_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("line");
    // after green, blue: 56 ohms
    QTest::newRow("band 3 multiplies by 1") << 3 << "56 ohms";
    QTest::newRow("band 1 counts as 0") << 1 << "6 ohms";
    QTest::newRow("band 2 counts as 0") << 2 << "50 ohms";
    QTest::newRow("band 4 is 20%") << 4 << u"56 ohms ±20%"_qs;
}

void TestPicker::noBandRow()
{
    QFETCH(int, band);
    QFETCH(QString, line);
    QVERIFY(pickColour(1, 6));
    QVERIFY(pickColour(2, 7));
    // Picked last, so it replaces green or blue when band is 1 or 2: 56 becomes 06 or 50.
    QVERIFY(pickColour(band, 13));
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), line);
    QCOMPARE(Form1->band(band)->brushColor(), QColor(Qt::white));
    QCOMPARE(Form1->band(band)->brushStyle(), Fill::BackwardDiagonal);
}

void TestPicker::noBandThenColourIsSolidAgain()
{
    QVERIFY(pickColour(2, 13));
    QCOMPARE(control<Shape>(Form1, "Shape2")->brushStyle(), Fill::BackwardDiagonal);
    // The second pick must replace the hatch as well as the colour; changing the colour alone
    // would leave a hatched red band.
    QVERIFY(pickColour(2, 3));
    QCOMPARE(control<Shape>(Form1, "Shape2")->brushStyle(), Fill::Solid);
    QCOMPARE(control<Shape>(Form1, "Shape2")->brushColor(), QColor(255, 0, 0));
}

void TestPicker::decimalCommaInTheResult()
{
    // this suite runs with a German locale: the picker writes a decimal comma
    QVERIFY(pickColour(1, 5));
    // Yellow and violet give 47, row 11 multiplies by 0.1 and row 12 adds ±10%, so the value is
    // 4.7.
    QVERIFY(pickColour(2, 8));
    QVERIFY(pickColour(3, 11));
    QVERIFY(pickColour(4, 12));
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), u"4,7 ohms ±10%"_qs);
}

int main(int argc, char *argv[])
{
    return runSuites<TestPicker>(argc, argv, "de_DE.UTF-8");
}
#include "tst_picker.moc"
