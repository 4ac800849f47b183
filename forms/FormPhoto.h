#pragma once

#include "core/reading/PhotoReading.h"

#include <QDialog>
#include <QStringList>
#include <QThreadPool>

#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class PhotoView;

namespace vintoral {
class Language;
class ResultAnnouncer;
} // namespace vintoral

// File > Photo: a resistor read from a photo (opened, dropped or pasted). The photo shows
// the body and the bands found; the readings they allow, best first, each with how likely
// it is; and what the user corrects (a band's colour, the ends, the direction, a band not
// found) ranks them again. Ctrl+Z takes the last correction back, Ctrl+C copies the
// reading chosen, and "Usar esta lectura" hands it to the main window. The photo is read
// off the window's thread; nothing of it is stored or sent.
class FormPhoto : public QDialog
{
    Q_OBJECT

public:
    explicit FormPhoto(QWidget *parent = nullptr);
    ~FormPhoto() override;

    void applyCaptions(const vintoral::Language &lines);
    // Reads the photo in this file, or this image (a pasted one).
    void openFile(const QString &file);
    void openImage(const QImage &image);

    // The readings shown (as many as the list shows).
    const QList<vintoral::BandReadings::Reading> &readings() const { return m_readings; }
    static constexpr int kReadingsShown = 4;

signals:
    // A photo was read (its readings shown, or why there are none).
    void photoRead();
    // The user asked for the main window to show this reading's bands.
    void useReading(const QList<int> &bands);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void askForPhoto();
    void paste();
    void read(const std::function<QImage()> &decode);
    void shown(const QImage &image, bool found, int others, QPointF firstEnd, QPointF secondEnd,
               double halfWidth, const vintoral::BandReadings::Evidence &evidence,
               const vintoral::BandReadings::Weights &weights);
    void failed(const QString &reason);
    void refresh(const QString &told);
    void chooseColour(int band);
    void tellChosen();
    QString readingText(const vintoral::BandReadings::Reading &r) const;
    QString colourName(int code) const;
    QString bandColourName(int band) const;
    QString caption(int line) const;

    QPushButton *OpenPhoto;
    QPushButton *TurnRound;
    QPushButton *UseReading;
    PhotoView *m_view;
    QLabel *PhotoStatus;
    QListWidget *Readings;

    vintoral::PhotoReading m_reading;
    QList<vintoral::BandReadings::Reading> m_readings;
    QStringList m_languageLines;
    QString m_status; // what the status line says when no reading is shown
    std::unique_ptr<vintoral::ResultAnnouncer> m_announcer;
    QString m_told;
    int m_generation = 0;
    QThreadPool m_pool;
};
