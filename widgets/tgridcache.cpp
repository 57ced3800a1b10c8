/*
 * Builds and caches box-sized thumbnails on a thread pool, keyed by path. GetThumbnail answers
 * from m_entries, or queues a Request stamped with the current generation and marks its path
 * pending. startWorkers then launches up to m_workers loops; each takes requests newest first,
 * builds the image outside the lock and posts finished back through a queued call. finished drops
 * results whose generation is older, so clear and setBoxSize discard work in flight without
 * waiting for it. The workers touch only the queue, the running count and the stop flag, all under
 * m_mutex.
 */
#include "tgridcache.h"

#include "tinfoimage.h"
#include "tpixelmath.h"

#include <QCoreApplication>
#include <QThread>

TGridCache::TGridCache(QObject *parent) : QObject(parent)
{
    // One to four workers by default, e.g. 8 cores give 4, and the pool gets the same limit.
    m_workers = qBound(1, QThread::idealThreadCount(), 4);
    m_pool.setMaxThreadCount(m_workers);
}

void TGridCache::setWorkerCount(int workers)
{
    {
        QMutexLocker lock(&m_mutex);
        // 0 is kept here so startWorkers launches no loop, but the pool itself is never given
        // fewer than 1 thread.
        m_workers = qMax(0, workers);
        m_pool.setMaxThreadCount(qMax(1, m_workers));
    }
    // Called after the lock is released because startWorkers takes the same mutex; a raised count
    // starts loops for requests already queued.
    startWorkers();
}

TGridCache::~TGridCache()
{
    {
        QMutexLocker lock(&m_mutex);
        // Workers check the flag before each request, so each loop ends at its next check;
        // waitForDone then waits for builds under way.
        m_stopping = true;
        m_queue.clear();
    }
    m_pool.waitForDone();
}

void TGridCache::setBoxSize(const QSize &box)
{
    if (box == m_box)
        return;
    m_box = box;
    clear();
}

void TGridCache::clear()
{
    m_entries.clear();
    m_pending.clear();
    ++m_generation; // thumbnails still being built are dropped when they arrive
    // Only the queue is shared with the workers, so only it is cleared under the lock.
    QMutexLocker lock(&m_mutex);
    m_queue.clear();
}

TGridCache::Thumbnail TGridCache::GetThumbnail(const QString &path)
{
    const auto found = m_entries.constFind(path);
    if (found != m_entries.constEnd())
        return *found;
    // A path already queued or being built gets no second request.
    if (path.isEmpty() || m_box.isEmpty() || m_pending.contains(path))
        return {};
    m_pending.insert(path);
    {
        QMutexLocker lock(&m_mutex);
        m_queue.push_back({path, m_box, m_generation});
        // Drops from the front, the oldest requests, and forgets them as pending so a later paint
        // can ask again: with the limit at 512, the 513th request drops the first.
        while (int(m_queue.size()) > m_maxPending) {
            m_pending.remove(m_queue.front().path);
            m_queue.pop_front();
        }
    }
    startWorkers();
    return {};
}

void TGridCache::startWorkers()
{
    QMutexLocker lock(&m_mutex);
    // m_running counts loops, not requests: with 4 workers and 2 queued requests, 2 loops start,
    // and each loop keeps taking requests until the queue is empty.
    while (m_running < m_workers && m_running < int(m_queue.size())) {
        ++m_running;
        m_pool.start([this] { workerLoop(); });
    }
}

void TGridCache::workerLoop()
{
    for (;;) {
        Request request;
        {
            QMutexLocker lock(&m_mutex);
            if (m_stopping || m_queue.empty()) {
                // The count drops under the same lock as the empty check, so a request queued just
                // afterwards sees the lower count and gets a new loop.
                --m_running;
                return;
            }
            // The latest request first: it is the one in view.
            request = std::move(m_queue.back());
            m_queue.pop_back();
        }
        Thumbnail thumbnail = BuildThumbnail(request.path, request.box);
        QMetaObject::invokeMethod(
            this, [this, request, thumbnail = std::move(thumbnail)] { finished(request, thumbnail); },
            Qt::QueuedConnection);
    }
}

void TGridCache::finished(const Request &request, const Thumbnail &thumbnail)
{
    if (request.generation != m_generation)
        return;
    m_pending.remove(request.path);
    if (thumbnail.isNull())
        return;
    m_entries.insert(request.path, thumbnail);
    emit thumbnailReady(request.path);
}

bool TGridCache::waitForIdle(int msecs)
{
    const bool done = m_pool.waitForDone(msecs);
    // Delivers the queued finished calls posted so far, so that m_pending reflects them before it
    // is checked.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    return done && m_pending.isEmpty();
}

QRect TGridCache::FitRect(const QSize &box, const QSize &picture)
{
    const int w = picture.width();
    const int h = picture.height();
    if (w <= 0 || h <= 0)
        return {};
    // In a 100x80 box, a 300x600 picture gets width round(80*300/600) = 40 at (30,0,40,80); a
    // 600x300 one gets height 50 at (0,15,100,50). A square one takes the full width.
    if (w < h) {
        const int width = TPixelMath::roundHalfEven(double(box.height()) * w / h);
        return {(box.width() - width) / 2, 0, width, box.height()};
    }
    const int height = TPixelMath::roundHalfEven(double(box.width()) * h / w);
    return {0, (box.height() - height) / 2, box.width(), height};
}

TGridCache::Thumbnail TGridCache::BuildThumbnail(const QString &path, const QSize &box)
{
    if (box.isEmpty())
        return {};
    QRect drawn;
    QImage picture;
    // The callback receives the file's full size, records the fitted rectangle and returns its
    // size; when it is not called, drawn stays invalid and is fitted from the image read instead.
    const bool read = TInfoImage::ReadPicture(picture, path, true, nullptr, nullptr, [&](const QSize &full) {
        drawn = FitRect(box, full);
        return drawn.size();
    });
    if (!read)
        return {};
    if (!drawn.isValid())
        drawn = FitRect(box, picture.size());
    if (drawn.isEmpty())
        return {};
    // FitRect already keeps the proportions, so the image is scaled to the exact fitted size.
    if (picture.size() != drawn.size())
        picture = picture.scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                : QImage::Format_RGB32);
    // A fitted rectangle can overhang the box: a 90x100 picture in a 40x100 box gets
    // (-25,0,90,100), so only columns 25 to 64 of the image are kept, to be drawn at (0,0).
    const QRect inBox = drawn & QRect(QPoint(0, 0), box);
    if (inBox.isEmpty())
        return {};
    Thumbnail thumbnail;
    thumbnail.drawn = drawn;
    thumbnail.at = inBox.topLeft();
    thumbnail.image = inBox == drawn ? picture : picture.copy(inBox.translated(-drawn.topLeft()));
    return thumbnail;
}
