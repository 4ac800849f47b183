// Loaded by the start-up probe (bench/window_probe.cpp) into a program with Qt: once the
// first top-level window has had its first paint pass, its children's included, the
// process ends at once. It links Qt Core alone and looks at events only, so the program,
// the bare window and the design alone are ended at the same point by the same code.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <cstdlib>

namespace {

class EndAfterFirstPaint : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType() &&
            !watched->parent()) {
            m_seen = true;
            // queued: runs once the children have painted in the same pass
            QMetaObject::invokeMethod(
                this, [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_seen = false;
};

void watchForFirstPaint()
{
    QCoreApplication::instance()->installEventFilter(new EndAfterFirstPaint);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForFirstPaint)
