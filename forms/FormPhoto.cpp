/*
 * Takes a photo from a file, the clipboard or a drop, has it decoded and examined on a pool
 * thread, and shows the outcome back on the window's thread. What was found lives in m_reading:
 * the photo view reports corrections by signals, the handlers here apply them to m_reading, and
 * refresh() then rebuilds the list, the picture, the status line and the spoken words from it. A
 * change to m_reading therefore needs a refresh() after it, or the window goes on showing the
 * former readings. m_generation ties each outcome to the photo that asked for it, so a late one is
 * dropped.
 */
#include "FormPhoto.h"

#include "PhotoView.h"

#include "core/errors/Error.h"
#include "core/language/Language.h"
#include "core/language/LanguageFile.h"
#include "core/numbers/NumberText.h"
#include "core/numbers/ValueText.h"
#include "core/rules/ColourTable.h"
#include "photo/Photo.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Design.h"
#include "toolkit/HandlerGuard.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

using namespace vintoral;

FormPhoto::FormPhoto(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormPhoto"));
    setAcceptDrops(true);
    resize(720, 560);
    // With one thread, photos are examined one after another: a second photo waits until the work
    // on the first has ended, even though the first one's outcome will be dropped.
    m_pool.setMaxThreadCount(1);

    OpenPhoto = new QPushButton(this);
    OpenPhoto->setObjectName(QStringLiteral("OpenPhoto"));
    TurnRound = new QPushButton(this);
    TurnRound->setObjectName(QStringLiteral("TurnRound"));
    UseReading = new QPushButton(this);
    UseReading->setObjectName(QStringLiteral("UseReading"));
    m_view = new PhotoView(this);
    m_view->setObjectName(QStringLiteral("PhotoView"));
    PhotoStatus = new QLabel(this);
    PhotoStatus->setObjectName(QStringLiteral("PhotoStatus"));
    PhotoStatus->setWordWrap(true);
    PhotoStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Readings = new QListWidget(this);
    Readings->setObjectName(QStringLiteral("Readings"));
    // Room for five lines of text (kReadingsShown + 1) and 8 pixels more, so the photo gets the
    // rest of the height.
    Readings->setMaximumHeight(Readings->fontMetrics().height() * (kReadingsShown + 1) + 8);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(OpenPhoto);
    buttons->addWidget(TurnRound);
    buttons->addStretch();
    buttons->addWidget(UseReading);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_view, 1);
    layout->addWidget(PhotoStatus);
    layout->addWidget(Readings);
    // The photo sits between the two buttons in the order, and Tab first walks through its ends
    // and bands before leaving it (PhotoView::focusNextPrevChild).
    setTabOrder(OpenPhoto, m_view);
    setTabOrder(m_view, TurnRound);
    setTabOrder(TurnRound, Readings);
    setTabOrder(Readings, UseReading);

    m_announcer = std::make_unique<ResultAnnouncer>(PhotoStatus);
    connect(OpenPhoto, &QPushButton::clicked, this, guard(this, &FormPhoto::askForPhoto));
    connect(TurnRound, &QPushButton::clicked, this, [this] {
        guarded([&] {
            m_reading.turnRound();
            refresh(QString());
        });
    });
    connect(UseReading, &QPushButton::clicked, this, [this] {
        // currentRow() is -1 when no row is current; that counts as row 0, the best reading. The
        // size check then covers an empty list.
        const int row = std::max(Readings->currentRow(), 0);
        if (row < m_readings.size())
            emit useReading(m_readings[row].resistor.bands());
    });
    connect(m_view, &PhotoView::endMoved, this, [this](int which, QPointF to) {
        m_reading.moveEnd(which, to);
        refresh(QString());
    });
    connect(m_view, &PhotoView::bandActivated, this, &FormPhoto::chooseColour);
    connect(m_view, &PhotoView::bandAdded, this, [this](QPointF at) {
        m_reading.addBand(at);
        // the new band is the one nearest where it was put: its colour is asked at once
        int placed = 0;
        // Larger than any distance in a photo, so the first band compared always takes its place;
        // of two equally near, the earlier one stays.
        double nearest = 1e30;
        for (int i = 0; i < m_reading.bands().size(); ++i) {
            const double d = QLineF(m_reading.bands()[i].at, at).length();
            if (d < nearest)
                nearest = d, placed = i;
        }
        // Refreshed before the colour is asked, because the palette holds this handler until it
        // closes and the new band should be on view meanwhile.
        refresh(QString());
        chooseColour(placed);
    });
    connect(m_view, &PhotoView::bandRemoved, this, [this](int band) {
        m_reading.removeBand(band);
        refresh(QString());
    });
    connect(m_view, &PhotoView::chosenChanged, this, &FormPhoto::tellChosen);
    // Clearing the list makes the row -1, which switches the button off until a reading is current
    // again.
    connect(Readings, &QListWidget::currentRowChanged, this,
            [this](int row) { UseReading->setEnabled(row >= 0 && row < m_readings.size()); });
    auto *undo = new QShortcut(QKeySequence::Undo, this);
    connect(undo, &QShortcut::activated, this, [this] {
        // When there is nothing to take back, nothing is refreshed or told.
        if (m_reading.undo())
            refresh(caption(LanguageFile::kPhotoUndone));
    });
    auto *copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, [this] {
        const int row = std::max(Readings->currentRow(), 0);
        if (row < m_readings.size())
            QApplication::clipboard()->setText(readingText(m_readings[row]));
    });
    auto *pasting = new QShortcut(QKeySequence::Paste, this);
    connect(pasting, &QShortcut::activated, this, guard(this, &FormPhoto::paste));
    pressButtonsOnReturn(this);
    // Comes last: it sets texts on the widgets made above and runs refresh(), which reads and
    // fills them. The captions are those of a default Language until the owner passes another.
    applyCaptions(Language());
}

FormPhoto::~FormPhoto()
{
    // The pool's work uses this window to hand its outcome back, so it must end before any member
    // goes. Outcomes still queued by then are discarded by Qt along with the window.
    m_pool.waitForDone();
}

QString FormPhoto::caption(int line) const
{
    return LanguageFile::captionIn(m_languageLines, line);
}

QString FormPhoto::colourName(int code) const
{
    return LanguageFile::colourNameIn(m_languageLines, code);
}

void FormPhoto::applyCaptions(const Language &lines)
{
    m_languageLines = lines.lines();
    setWindowTitle(withoutAccessKeyMarks(caption(LanguageFile::kPhotoTitle)));
    OpenPhoto->setText(caption(LanguageFile::kPhotoOpen));
    TurnRound->setText(caption(LanguageFile::kPhotoTurnRound));
    UseReading->setText(caption(LanguageFile::kPhotoUse));
    m_view->setAccessibleName(caption(LanguageFile::kPhotoPicture));
    Readings->setAccessibleName(caption(LanguageFile::kPhotoReadings));
    // The hint is put in only while the view has no picture, so a message about the photo on view
    // is not overwritten by a change of language.
    if (m_view->image().isNull())
        m_status = caption(LanguageFile::kPhotoHint);
    refresh(QString());
}

void FormPhoto::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    OpenPhoto->setFocus(Qt::ActiveWindowFocusReason);
}

void FormPhoto::askForPhoto()
{
    QStringList patterns;
    // The filter follows the image formats Qt can read here: "png" and "jpg" become "*.png *.jpg"
    // between the brackets that Qt's filter syntax expects.
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    const QString file = QFileDialog::getOpenFileName(
        this, withoutAccessKeyMarks(caption(LanguageFile::kPhotoOpen)).remove(u'\u2026'), QString(),
        QStringLiteral("%1 (%2)").arg(caption(LanguageFile::kPhotoImages), patterns.join(u' ')));
    // The name is empty when the dialog was cancelled; the photo on view then stays.
    if (!file.isEmpty())
        openFile(file);
}

void FormPhoto::paste()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    // A copied file goes before image data, and only the first address counts. When that one is
    // not a local file, the image is used if the clipboard carries one too.
    if (data && data->hasUrls() && !data->urls().isEmpty() && data->urls().front().isLocalFile())
        openFile(data->urls().front().toLocalFile());
    else if (data && data->hasImage())
        openImage(qvariant_cast<QImage>(data->imageData()));
}

void FormPhoto::dragEnterEvent(QDragEnterEvent *event)
{
    // Only the kind of data is looked at here; whether the first address is a local file is
    // settled in dropEvent().
    if (event->mimeData()->hasUrls() || event->mimeData()->hasImage())
        event->acceptProposedAction();
}

void FormPhoto::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    guarded([&] {
        if (data->hasUrls() && !data->urls().isEmpty() && data->urls().front().isLocalFile())
            openFile(data->urls().front().toLocalFile());
        else if (data->hasImage())
            openImage(qvariant_cast<QImage>(data->imageData()));
    });
    event->acceptProposedAction();
}

void FormPhoto::openFile(const QString &file)
{
    // The name is captured by value, since the function runs later on the pool's thread, when the
    // caller's string may be gone.
    read([file] { return Photo::decoded(file); });
}

void FormPhoto::openImage(const QImage &image)
{
    read([image] { return image; });
}

// The photo is decoded and read on a thread of its own; a photo opened meanwhile takes
// the place of the one being read.
void FormPhoto::read(const std::function<QImage()> &decode)
{
    // Each request takes the next number. If photo 1 is still being read when photo 2 is opened,
    // m_generation is 2, and the outcome carrying 1 is ignored below. The number is changed and
    // compared on the window's thread only, so it needs no lock.
    const int generation = ++m_generation;
    m_status = caption(LanguageFile::kPhotoReadingNow);
    // The former readings go at once, so they cannot be used or copied while the new photo is
    // read; the former picture stays until shown() or failed() replaces it.
    m_reading.clear();
    m_readings.clear();
    refresh(m_status);
    m_pool.start([this, decode, generation] {
        try {
            const QImage image = decode();
            const Photo::Sight s = Photo::lookAt(image);
            // Called from the pool's thread, this queues the function for the window's thread, the
            // only one that may touch widgets. Everything is captured by value because the locals
            // end before it runs.
            QMetaObject::invokeMethod(this, [=, this] {
                if (generation == m_generation)
                    shown(image, s.found, s.others, s.firstEnd, s.secondEnd, s.halfWidth,
                          s.evidence, s.weights);
            });
        } catch (const std::exception &e) {
            // The text is copied out now: the exception no longer exists when the queued function
            // runs.
            const QString reason = QString::fromUtf8(e.what());
            QMetaObject::invokeMethod(this, [=, this] {
                if (generation == m_generation)
                    failed(reason);
            });
        }
    });
}

void FormPhoto::shown(const QImage &image, bool found, int others, QPointF firstEnd,
                      QPointF secondEnd, double halfWidth, const BandReadings::Evidence &evidence,
                      const BandReadings::Weights &weights)
{
    m_view->setImage(image);
    m_reading.look(found, others, firstEnd, secondEnd, halfWidth, evidence, weights);
    // Empty when a resistor was found, which leaves the status line to the best reading. The line
    // about others takes the place of either text: with one found and others at 2, it stands first
    // and refresh() puts the best reading under it.
    m_status = found ? QString() : caption(LanguageFile::kPhotoNotFound);
    if (others > 0)
        m_status = caption(LanguageFile::kPhotoOthers).arg(others);
    refresh(QString());
    // Sent after refresh(), so whoever listens finds readings() already up to date.
    emit photoRead();
}

void FormPhoto::failed(const QString &reason)
{
    // A null image empties the view, so the former photo does not stand beside the error.
    m_view->setImage(QImage());
    m_reading.clear();
    m_status = errorBoxText(reason);
    refresh(m_status);
    emit photoRead();
}

// A band's colour as shown: the one the user chose, else the likeliest seen.
QString FormPhoto::bandColourName(int band) const
{
    const auto &seen = m_reading.bands()[band].seen;
    // A chosen colour skips the search below. Otherwise the highest probability wins: with 0.3 and
    // 0.6 the second is named. When none is above 0 the code stays -1 and the band is named as
    // having no colour.
    int code = seen.chosen.value_or(-1);
    double best = 0;
    for (const auto &[c, p] : seen.colours) {
        if (!seen.chosen && p > best)
            best = p, code = c;
    }
    return code >= 0 ? colourName(code) : caption(LanguageFile::kNoColour);
}

QString FormPhoto::readingText(const BandReadings::Reading &r) const
{
    // A point in the number texts becomes the system's decimal mark, so 4.7 reads 4,7 where a
    // comma is used.
    const QChar mark = NumberText::system().decimalSeparator();
    const auto marked = [&](QString text) { return text.replace(u'.', mark); };
    // A resistor that gives no tolerance is shown with 20 percent.
    QString value = marked(ValueText::ohmsText(r.resistor.ohms())) + u' ' +
                    marked(ValueText::percentText(r.resistor.tolerancePercent().value_or(20)));
    if (const auto ppm = r.resistor.ppmPerKelvin())
        value += QStringLiteral(" %1 ppm/K").arg(*ppm);
    QStringList colours;
    for (const int code : r.resistor.bands())
        colours << colourName(code);
    // The three texts go in with one arg() call: chained calls would search the inserted value
    // again and could take a percent sign with a digit after it for a place marker. A probability
    // of 0.734 shows as 73.
    return caption(LanguageFile::kPhotoReadingLine)
        .arg(value, colours.join(u' '), QString::number(std::lround(r.probability * 100)));
}

// Everything shown follows the reading: the picture, the list, the status line; what
// changed is told (`told`, or the best reading).
void FormPhoto::refresh(const QString &told)
{
    // Taken anew first, since the buttons, the list and the words below all follow m_readings.
    m_readings = m_reading.readings(kReadingsShown);
    // the others only where they are a chance at all (shown as 1% or more)
    while (m_readings.size() > 1 && m_readings.back().probability < 0.005)
        m_readings.removeLast();
    QStringList names;
    for (int i = 0; i < m_reading.bands().size(); ++i)
        names << QStringLiteral("%1 %2").arg(i + 1).arg(bandColourName(i));
    // The view keeps this pointer, not a copy, and gets null when no resistor was found, so it
    // draws and offers nothing to correct.
    m_view->setReading(m_reading.found() ? &m_reading : nullptr, names);
    Readings->clear();
    for (const BandReadings::Reading &r : m_readings)
        Readings->addItem(readingText(r));
    // Each refresh puts the choice back on the best reading, also after a correction made with
    // another row chosen.
    if (!m_readings.isEmpty())
        Readings->setCurrentRow(0);
    const bool readable = !m_readings.isEmpty();
    UseReading->setEnabled(readable);
    TurnRound->setEnabled(readable);
    QString status = m_status;
    // A resistor found without any reading gets its own message in place of m_status. With
    // readings, the best one is shown, under m_status if that has text.
    if (m_reading.found() && !readable)
        status = caption(LanguageFile::kPhotoBandsNotRead);
    else if (readable)
        status = m_status.isEmpty() ? readingText(m_readings.front())
                                    : m_status + u'\n' + readingText(m_readings.front());
    PhotoStatus->setText(status);
    // What was just done is spoken before the best reading it led to; with no readings it is
    // spoken alone, and with nothing done the status line is.
    const QString words = !told.isEmpty() && readable
                              ? told + QStringLiteral(". ") + readingText(m_readings.front())
                          : !told.isEmpty() ? told
                                            : status;
    // Words equal to the last ones told are not repeated. The exchange hands over the former words
    // while storing the new ones; tellChosen() shares m_told.
    if (isVisible() && !words.isEmpty() && words != m_told)
        m_announcer->tell(true, std::exchange(m_told, words), words, words);
}

void FormPhoto::tellChosen()
{
    // Ends and bands count from 0 in the code and from 1 in the words. With nothing chosen,
    // nothing is told and the view keeps its last description.
    const PhotoView::Item item = m_view->chosen();
    QString words;
    if (item.kind == PhotoView::Kind::End)
        words = caption(LanguageFile::kPhotoEnd).arg(item.index + 1);
    else if (item.kind == PhotoView::Kind::Band && item.index < m_reading.bands().size())
        words =
            caption(LanguageFile::kPhotoBand).arg(item.index + 1).arg(bandColourName(item.index));
    if (!words.isEmpty()) {
        m_view->setAccessibleDescription(words);
        m_announcer->tell(true, std::exchange(m_told, words), words, words);
    }
}

// The window's own palette for a band: its colours likeliest first (the one under the
// band at the top), then the others in the palette's order.
void FormPhoto::chooseColour(int band)
{
    // Also stops the call made after adding a band if the reading has no bands.
    if (band < 0 || band >= m_reading.bands().size())
        return;
    // Sorted on a copy, so the order inside the reading stays as it is.
    auto seen = m_reading.bands()[band].seen.colours;
    std::sort(seen.begin(), seen.end(),
              [](const auto &a, const auto &b) { return a.second > b.second; });
    // Colours seen with less than 0.02 are not lost: they come in the second loop, in the
    // palette's order. With red at 0.7, brown at 0.25 and black at 0.01, the menu opens with red
    // and brown, and black follows among the rest.
    QList<int> order;
    for (const auto &[code, p] : seen)
        if (p >= 0.02)
            order << code;
    for (const int code : allColourCodes())
        if (!order.contains(code) && !isNoBand(code))
            order << code;
    QMenu palette(this);
    palette.setObjectName(QStringLiteral("PhotoPalette"));
    for (const int code : order) {
        QPixmap swatch(16, 16);
        swatch.fill(QColor::fromRgb(lookOfCode(code).rgb));
        QAction *a = palette.addAction(QIcon(swatch), colourName(code));
        a->setData(code);
    }
    const QPoint at = m_view->mapToGlobal(m_view->rect().center());
    // exec() waits until the menu closes and gives null when nothing was picked; the band then
    // keeps its colour.
    if (QAction *picked = palette.exec(at)) {
        m_reading.chooseColour(band, picked->data().toInt());
        refresh(caption(LanguageFile::kPhotoBand).arg(band + 1).arg(picked->text()));
    }
}
