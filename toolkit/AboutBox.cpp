/*
 * Shows an about box and returns once the user has closed it. On Windows the shell draws it from
 * the two texts and the icon, and the title and button caption go unused; elsewhere a QDialog on
 * the stack is built, laid out and run here.
 */
#include "AboutBox.h"

#include "Design.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#ifdef Q_OS_WIN
#include <QImage>
#include <qt_windows.h>
#include <shellapi.h>
#endif

namespace vintoral {

void showAboutBox(QWidget *owner, const QString &application, const QString &other,
                  const QIcon &icon, [[maybe_unused]] const QString &title,
                  [[maybe_unused]] const QString &ok)
{
#ifdef Q_OS_WIN
    // The shell's own about box, modal to the owner.
    const HICON hicon = icon.pixmap(32, 32).toImage().toHICON();
    ShellAboutW(owner ? reinterpret_cast<HWND>(owner->winId()) : nullptr,
                reinterpret_cast<const wchar_t *>(application.utf16()),
                reinterpret_cast<const wchar_t *>(other.utf16()), hicon);
    // toHICON hands the icon over to the caller; it is freed only now because the shell's box
    // shows it until ShellAboutW returns.
    if (hicon)
        DestroyIcon(hicon);
#else
    QDialog box(owner, kDialogBorder);
    box.setObjectName(QStringLiteral("AboutBox"));
    box.setFont(designedFont(kDesignedPixelSize)); // whatever font a platform theme sets
    box.setWindowTitle(title);
    // Made without a parent: the layout set on box takes in the labels and the button, and they
    // are deleted with it.
    auto *picture = new QLabel;
    picture->setObjectName(QStringLiteral("AboutIcon"));
    picture->setPixmap(icon.pixmap(32, 32));
    picture->setAlignment(Qt::AlignTop);
    auto *text = new QLabel;
    text->setObjectName(QStringLiteral("AboutText"));
    // Keeps a < or & in the texts from being read as markup.
    text->setTextFormat(Qt::PlainText);
    text->setText(application + QLatin1Char('\n') + QStringLiteral("Qt ") +
                  QLatin1String(qVersion()) + QLatin1String("\n\n") + other);
    auto *row = new QHBoxLayout;
    row->setSpacing(16);
    row->addWidget(picture);
    row->addWidget(text, 1);
    auto *button = new QPushButton(ok);
    button->setObjectName(QStringLiteral("Button1"));
    button->setFixedSize(75, 25); // the size of every window's button
    QObject::connect(button, &QPushButton::clicked, &box, &QDialog::accept);
    auto *layout = new QVBoxLayout(&box);
    layout->addLayout(row);
    layout->addWidget(button, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    pressButtonsOnReturn(&box);
    button->setFocus();
    box.exec();
#endif
}

} // namespace vintoral
