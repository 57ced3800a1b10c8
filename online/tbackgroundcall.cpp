#include "tbackgroundcall.h"

#include <QEventLoop>
#include <QThread>

#include <memory>

namespace TBackgroundCall {

void run(const std::function<void()> &job)
{
    std::unique_ptr<QThread> thread(QThread::create(job));
    QEventLoop loop;
    // Queued to this thread: a job that ends before the loop runs still ends it.
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    thread->start();
    loop.exec();
    thread->wait();
}

} // namespace TBackgroundCall
