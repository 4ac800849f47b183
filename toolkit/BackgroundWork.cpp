/*
 * Runs a function on a second thread while a nested event loop in the caller keeps the windows
 * painting. The worker leaves its step count in a shared atomic, a 50 ms timer copies it to the
 * progress dialog, and the thread's finished signal ends the loop. An exception is kept in
 * failure, which is read only after wait(), so it needs no lock.
 */
#include "BackgroundWork.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <exception>
#include <memory>

namespace vintoral {

void runInBackground(QWidget *window, const QString &title, int steps,
                     const std::function<void(const std::function<void(int)> &stepDone)> &work)
{
    auto done = std::make_shared<std::atomic<int>>(0);
    std::exception_ptr failure;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        try {
            work([done](int step) { done->store(step); });
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    QProgressDialog progress(title, QString(), 0, std::max(steps, 1), window);
    progress.setWindowModality(Qt::WindowModal);
    progress.setCancelButton(nullptr);
    progress.setMinimumDuration(500);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setObjectName(QStringLiteral("SaveProgress"));
    QEventLoop loop;
    QTimer poll;
    // The bar is held one short of its end while the thread runs: with 10 steps, a count of 10
    // shows as 9.
    QObject::connect(&poll, &QTimer::timeout, &progress,
                     [&] { progress.setValue(std::min(done->load(), progress.maximum() - 1)); });
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    poll.start(50);
    progress.setValue(0);
    // what the user types or clicks meanwhile waits, and takes effect once the work is done
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    thread->wait(); // the loop may have been left for the program's end
    poll.stop();
    progress.hide();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace vintoral
