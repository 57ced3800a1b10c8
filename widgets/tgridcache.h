#pragma once
// Thumbnails of picture files at the size of a tile's picture box. Each path gets one thumbnail,
// built once by worker threads and kept until the box size changes: a file changed on disk keeps
// its old thumbnail. The view asks at every paint and is told when a thumbnail it asked for is
// ready, so that painting never waits for a file.
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QRect>
#include <QSet>
#include <QThreadPool>
#include <deque>

class TGridCache : public QObject
{
    Q_OBJECT
public:
    // A picture fitted into the box: `image` is the part of the fitted picture that lies inside
    // the box, to be drawn at `at` from the box's corner; the rest of the box stays transparent.
    struct Thumbnail
    {
        QImage image;
        QRect drawn; // where the whole picture was stretched to, in box coordinates
        QPoint at;
        bool isNull() const { return image.isNull(); }
    };

    explicit TGridCache(QObject *parent = nullptr);
    ~TGridCache() override;

    QSize boxSize() const { return m_box; }
    // A different size empties the cache; the same size keeps it.
    void setBoxSize(const QSize &box);
    void clear();

    // The thumbnail of a file (exact path, case counts). When it is not built yet, a worker is
    // asked to build it and a null thumbnail comes back; thumbnailReady follows. A file that
    // cannot be read gives no thumbnail and is tried again at the next request.
    Thumbnail GetThumbnail(const QString &path);
    bool contains(const QString &path) const { return m_entries.contains(path); }
    int count() const { return int(m_entries.size()); }
    int pendingCount() const { return int(m_pending.size()); }

    // Requests beyond this number drop the oldest ones, which are asked again when they are
    // painted again: scrolling fast through a long list only builds what is still in view.
    void setMaxPending(int requests) { m_maxPending = qMax(1, requests); }
    // Threads that build thumbnails (at most 4 by default); 0 holds the requests back.
    void setWorkerCount(int workers);
    // Waits for the workers and takes their thumbnails in; true when nothing is pending.
    bool waitForIdle(int msecs = -1);

    // Where a picture of the given size is stretched inside the box: its full height (when
    // narrower than high) or full width, centred in the other direction.
    static QRect FitRect(const QSize &box, const QSize &picture);
    // Reads the file quietly and fits it into the box; null when it cannot be read. Any thread.
    static Thumbnail BuildThumbnail(const QString &path, const QSize &box);

signals:
    void thumbnailReady(const QString &path);

private:
    struct Request
    {
        QString path;
        QSize box;
        quint64 generation = 0;
    };

    void startWorkers();
    void workerLoop();
    void finished(const Request &request, const Thumbnail &thumbnail);

    QSize m_box;
    QHash<QString, Thumbnail> m_entries;
    QSet<QString> m_pending;
    quint64 m_generation = 0;
    int m_maxPending = 512;

    QThreadPool m_pool;
    QMutex m_mutex; // guards the queue, the running count and the stop flag
    std::deque<Request> m_queue;
    int m_running = 0;
    int m_workers = 1;
    bool m_stopping = false;
};
