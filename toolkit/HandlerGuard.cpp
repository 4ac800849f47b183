/*
 * Shows an error in a modal box, and returns once the user has closed it.
 */
#include "HandlerGuard.h"

#include "Design.h"
#include "core/errors/Error.h"

#include <QApplication>
#include <QMessageBox>

namespace vintoral {

void showErrorBox(const QString &text)
{
    // An open modal dialog is preferred as owner, then the active window; with neither the box has
    // none.
    QWidget *owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), errorBoxText(text),
                    QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.setFont(designedFont(kDesignedPixelSize)); // whatever font a platform theme sets
    box.exec();
}

} // namespace vintoral
